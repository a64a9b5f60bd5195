/*
 * Keeps one process-wide input state that the window backend and replay feed through the
 * media::input* functions and that the game reads through polled getters. Every reader except
 * AppCanQuit first calls PollSystem, so pending events land in the state before it is read. Hit
 * counters and one-shot flags are cleared as they are read. Gamepad buttons and the left stick are
 * turned into key presses, so screens read them as keys, while the right stick is kept as two
 * axes. Most input calls hand their event to replay::event before they change the state.
 */
#include "shell/media/input.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "shell/media/backend.h"
#include "shell/media/replay.h"

namespace {

// Key codes index the key arrays directly (0 to 255); the mouse arrays are indexed by button
// number 1 to 3, which leaves slot 0 unused. Hits count presses since the last read, and the down
// flags hold the current state.
struct InputState {
    std::array<bool, 256> keyDown{};
    std::array<int, 256> keyHits{};
    std::array<bool, 4> buttonDown{};
    std::array<int, 4> buttonHits{};
    int mouseX = 0, mouseY = 0, wheel = 0;
    std::array<int, 256> chars{};  // ring buffer of typed characters
    // charHead is the oldest unread character and charCount how many follow it; the next write
    // goes at (charHead + charCount) % 256.
    int charHead = 0, charCount = 0;
    bool closeRequested = false;
    bool focusLost = false;
    bool quitChord = false;        // Alt+F4 arrived
    bool fullScreenChord = false;  // F11 or Alt+Enter arrived
    bool mayEnd = false;
    InputDevice lastDevice = InputDevice::Mouse;
    float padRightX = 0, padRightY = 0;
    // Which arrow each stick direction holds down (left, up, right, down).
    std::array<bool, 4> stickArrow{};
};

InputState input;

bool validKey(int code) { return code >= 0 && code < 256; }
bool validButton(int b) { return b >= 1 && b <= 3; }

void keyDown(int code) {
    if (!validKey(code)) return;
    // Held-key repeats add no hit.
    if (!input.keyDown[code]) {
        // Chords are checked only on the up-to-down change; F4 with Alt sets quitChord and still
        // counts an F4 hit, unlike Alt+Enter.
        const bool alt = input.keyDown[KEY_LALT] || input.keyDown[KEY_RALT];
        if (code == KEY_F4 && alt) input.quitChord = true;
        if (code == KEY_F11 || (code == KEY_ENTER && alt)) input.fullScreenChord = true;
        // Alt+Enter switches full screen and presses nothing on the screen.
        if (!(code == KEY_ENTER && alt)) ++input.keyHits[code];
    }
    input.keyDown[code] = true;
}

void keyUp(int code) {
    if (validKey(code)) input.keyDown[code] = false;
}

// Back and B both give Escape. The -1 after the switch is rejected by validKey, so a value outside
// the cases presses nothing.
int padKey(PadButton button) {
    switch (button) {
        case PadButton::A: return KEY_ENTER;
        case PadButton::B: return KEY_ESCAPE;
        case PadButton::X: return KEY_PAD_X;
        case PadButton::Y: return KEY_PAD_Y;
        case PadButton::Start: return KEY_PAUSE;
        case PadButton::Back: return KEY_ESCAPE;
        case PadButton::LeftShoulder: return KEY_PAGEUP;
        case PadButton::RightShoulder: return KEY_PAGEDOWN;
        case PadButton::Up: return KEY_UP;
        case PadButton::Down: return KEY_DOWN;
        case PadButton::Left: return KEY_LEFT;
        case PadButton::Right: return KEY_RIGHT;
    }
    return -1;
}

// A stick's axis from -1 to 1 with the middle's play taken out, so a pad at
// rest reads 0 and the rest of the travel still spans the whole range.
float withoutDeadZone(float v) {
    constexpr float dead = 0.2f;
    v = std::clamp(v, -1.0f, 1.0f);
    if (std::fabs(v) < dead) return 0;
    // Rescales the remaining travel: 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, -1 gives -1, and 0.1 gives
    // 0.
    return (v - std::copysign(dead, v)) / (1 - dead);
}

// Pushes or lets go of the arrow one stick direction stands for. Pushed past
// half way it presses; it lets go nearer the middle than that, so a stick
// held near the threshold does not chatter.
void stickToArrow(int which, int code, float along) {
    bool& held = input.stickArrow[size_t(which)];
    // An unheld direction at 0.4 stays up; once held, 0.4 keeps it down and 0.3 lets it go.
    const bool now = held ? along > 0.35f : along > 0.5f;
    if (now == held) return;
    held = now;
    if (now) keyDown(code);
    else keyUp(code);
}

}  // namespace

// Replay's events are taken before the backend's on each poll, and both land in the same state.
void PollSystem() {
    media::replay::poll();
    media::backend::pumpEvents();
}

// Read-and-clear: several presses between reads are returned once as their count, then 0 until the
// next press.
int KeyHit(int code) {
    PollSystem();
    if (!validKey(code)) return 0;
    int hits = input.keyHits[code];
    input.keyHits[code] = 0;
    return hits;
}

int KeyDown(int code) {
    PollSystem();
    return validKey(code) && input.keyDown[code] ? 1 : 0;
}

// Returns the oldest typed character, or 0 when none is waiting.
int GetChar() {
    PollSystem();
    if (input.charCount == 0) return 0;
    int c = input.chars[input.charHead];
    input.charHead = (input.charHead + 1) % int(input.chars.size());
    --input.charCount;
    return c;
}

// Because keyDown is cleared, the next down event for a key that was never let go counts as a new
// hit; FlushKeyHits keeps keyDown, so it does not.
void FlushKeys() {
    PollSystem();
    input.keyDown.fill(false);
    input.keyHits.fill(0);
    input.charHead = input.charCount = 0;
}

void FlushKeyHits() {
    PollSystem();
    input.keyHits.fill(0);
    input.charHead = input.charCount = 0;
}

int QuitChordHit() {
    PollSystem();
    const bool hit = input.quitChord;
    input.quitChord = false;
    return hit ? 1 : 0;
}

int FullScreenChordHit() {
    PollSystem();
    const bool hit = input.fullScreenChord;
    input.fullScreenChord = false;
    return hit ? 1 : 0;
}

float PadRightX() {
    PollSystem();
    return input.padRightX;
}

float PadRightY() {
    PollSystem();
    return input.padRightY;
}

InputDevice LastInputDevice() {
    PollSystem();
    return input.lastDevice;
}

int MouseX() {
    PollSystem();
    return input.mouseX;
}

int MouseY() {
    PollSystem();
    return input.mouseY;
}

int MouseZ() {
    PollSystem();
    return input.wheel;
}

int MouseHit(int button) {
    PollSystem();
    if (!validButton(button)) return 0;
    int hits = input.buttonHits[button];
    input.buttonHits[button] = 0;
    return hits;
}

int MouseDown(int button) {
    PollSystem();
    return validButton(button) && input.buttonDown[button] ? 1 : 0;
}

void FlushMouse() {
    PollSystem();
    input.buttonDown.fill(false);
    input.buttonHits.fill(0);
    input.wheel = 0;
}

void HideMouse() { media::backend::setCursorVisible(false); }
void ShowMouse() { media::backend::setCursorVisible(true); }

// Decided at compile time, so no poll is needed.
bool AppCanQuit() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return true;
#endif
}

int AppTerminate() {
    PollSystem();
    bool requested = input.closeRequested;
    input.closeRequested = false;
    return requested ? 1 : 0;
}

int AppFocusLost() {
    PollSystem();
    bool lost = input.focusLost;
    input.focusLost = false;
    return lost ? 1 : 0;
}

int AppMayEnd() {
    PollSystem();
    const bool mayEnd = input.mayEnd;
    input.mayEnd = false;
    return mayEnd ? 1 : 0;
}

namespace media {

// Marks the keyboard as the last device even for a code that keyDown then rejects.
void inputKeyDown(int code) {
    replay::event('k', code);
    input.lastDevice = InputDevice::Keyboard;
    keyDown(code);
}

void inputKeyUp(int code) {
    replay::event('u', code);
    keyUp(code);
}

// Pad buttons share the key arrays, so A and the Enter key both add to KEY_ENTER's hits.
void inputPadButton(PadButton button, bool down) {
    replay::event('b', int(button), down ? 1 : 0);
    input.lastDevice = InputDevice::Gamepad;
    if (down) keyDown(padKey(button));
    else keyUp(padKey(button));
}

void inputPadLeftStick(float x, float y) {
    // The replay gets each axis scaled by 1000 and rounded, so 0.4567 goes as 457.
    replay::event('l', int(std::lround(x * 1000)), int(std::lround(y * 1000)));
    x = std::clamp(x, -1.0f, 1.0f);
    y = std::clamp(y, -1.0f, 1.0f);
    // Only a push past half way marks the pad as used, so a stick resting slightly off centre does
    // not take the last device from the keyboard or mouse.
    if (std::fabs(x) > 0.5f || std::fabs(y) > 0.5f) input.lastDevice = InputDevice::Gamepad;
    // Each direction is judged on its own signed share: x = -0.7 presses Left (0.7) and keeps
    // Right up (-0.7); a diagonal can hold two arrows.
    stickToArrow(0, KEY_LEFT, -x);
    stickToArrow(1, KEY_UP, -y);
    stickToArrow(2, KEY_RIGHT, x);
    stickToArrow(3, KEY_DOWN, y);
}

void inputPadRightStick(float x, float y) {
    replay::event('j', int(std::lround(x * 1000)), int(std::lround(y * 1000)));
    input.padRightX = withoutDeadZone(x);
    input.padRightY = withoutDeadZone(y);
    // Any travel past the dead zone marks the pad as the last device.
    if (input.padRightX != 0 || input.padRightY != 0) input.lastDevice = InputDevice::Gamepad;
}

void inputPadUnplugged() {
    replay::event('h');
    input.padRightX = input.padRightY = 0;
    // stickArrow's order left, up, right, down matches KEY_LEFT + 0 to 3 (37 to 40), so only the
    // arrows the stick itself held are let go.
    for (int i = 0; i < 4; ++i)
        if (input.stickArrow[size_t(i)]) keyUp(KEY_LEFT + i);
    input.stickArrow.fill(false);
    // Losing the pad in use is losing the player's hands: play pauses.
    if (input.lastDevice == InputDevice::Gamepad) inputFocusLost();
}

void inputChar(int code) {
    replay::event('c', code);
    // When all 256 slots are taken the new character is dropped and the unread ones are kept.
    if (input.charCount >= int(input.chars.size())) return;
    input.chars[(input.charHead + input.charCount) % int(input.chars.size())] = code;
    ++input.charCount;
}

void inputMouseMove(int x, int y) {
    replay::event('m', x, y);
    // A move event to the same spot does not take the last device away from keys or pad.
    if (x != input.mouseX || y != input.mouseY) input.lastDevice = InputDevice::Mouse;
    input.mouseX = x;
    input.mouseY = y;
}

void inputMouseDown(int button) {
    replay::event('d', button);
    if (!validButton(button)) return;
    input.lastDevice = InputDevice::Mouse;
    // As with keys, only an up-to-down change counts a hit.
    if (!input.buttonDown[button]) ++input.buttonHits[button];
    input.buttonDown[button] = true;
}

void inputMouseUp(int button) {
    replay::event('r', button);
    if (validButton(button)) input.buttonDown[button] = false;
}

void inputWheel(int delta) {
    replay::event('w', delta);
    input.wheel += delta;
}

// Clears everything held or counted, so a key or button let go while the window was away cannot
// stay down; the chord and close flags are kept.
void inputFocusLost() {
    replay::event('f');
    input.keyDown.fill(false);
    input.keyHits.fill(0);
    input.charHead = input.charCount = 0;
    input.buttonDown.fill(false);
    input.buttonHits.fill(0);
    input.wheel = 0;
    input.stickArrow.fill(false);
    input.padRightX = input.padRightY = 0;
    input.focusLost = true;
}

void inputCloseRequest() {
    replay::event('q');
    input.closeRequested = true;
}

// Uses the same flag as F11, so FullScreenChordHit reports it.
void inputFullScreenLeft() { input.fullScreenChord = true; }

void inputMayEnd() { input.mayEnd = true; }

// A value-initialised state zeroes every array and flag and sets the last device back to Mouse.
void inputReset() { input = InputState{}; }

}  // namespace media
