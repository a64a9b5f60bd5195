#!/usr/bin/env python3
"""The web page in headless Chromium: a first visit from empty storage to
the map at level 2, then a second visit in the same browser profile that
finds the player there and saves when the page is put away, and a first
visit in a German browser.

  web_test.py PAGE_DIR OUT_DIR

Exits 77 (skipped) when the page or Chromium is missing.
"""
import os
import shutil
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'scripts'))
import web_run  # noqa: E402
# Virtual game clock, fixed seed, the developer's G key (the first level is
# won at once; the keyboard's own tests really play).
QUERY = 'clock=virtual&seed=3&hz=20&cheats=1'


def read_png(path):
    """(width, height, rows of (r, g, b)) of an 8-bit RGBA PNG, as the game
    writes them."""
    with open(path, 'rb') as f:
        data = f.read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', path + ' is no PNG'
    at, idat = 8, b''
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and colour == 6, path + ' is not 8-bit RGBA'
        elif kind == b'IDAT':
            idat += body
        at += 12 + length
    raw, stride, rows, previous = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up, corner = previous[i], previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x * 4:x * 4 + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def violet(rgb):
    r, g, b = rgb
    return b > 60 and b > r > g


class Checks:
    def __init__(self):
        self.failures = []

    def expect(self, condition, message):
        if not condition:
            self.failures.append(message)
            print('FAILED: ' + message, flush=True)


def main():
    page_dir, out_dir = sys.argv[1], sys.argv[2]
    if not os.path.exists(os.path.join(page_dir, 'vornell.wasm')):
        print('web_test: no page in %s (make web builds it)' % page_dir)
        return 77
    if not web_run.chromium():
        print('web_test: no Chromium (scripts/install-deps installs it)')
        return 77
    shutil.rmtree(out_dir, ignore_errors=True)
    os.makedirs(out_dir)
    profile = os.path.join(out_dir, 'profile')
    checks = Checks()

    server = web_run.serve(os.path.abspath(page_dir), HERE, os.path.abspath(out_dir))
    first = web_run.play(server, os.path.join(HERE, 'first_visit.txt'), 'SHOT : sent map.png', profile, QUERY, 600)
    checks.expect(first.reached, 'the first visit did not reach the map')
    checks.expect('MAP : level 2' in first.lines, 'the first level won did not lead to the map at level 2')
    for shot in ('entry.png', 'menu.png', 'level.png', 'map.png'):
        checks.expect(os.path.exists(os.path.join(out_dir, shot)), 'no screenshot ' + shot)
    if os.path.exists(os.path.join(out_dir, 'entry.png')):
        width, height, entry = read_png(os.path.join(out_dir, 'entry.png'))
        checks.expect((width, height) == (800, 600), 'the picture is %d x %d' % (width, height))
        # The name entry's violet panel: red and blue in their places.
        checks.expect(violet(entry[350][215]), 'the name entry is not violet: %s' % (entry[350][215],))

    # Then another tab is put in front of the page (its own may be closed
    # next, without a word): the game saves as it does when it quits.
    second = web_run.play(server, os.path.join(HERE, 'second_visit.txt'), 'SAVED : the game may be ended', profile,
                          QUERY, 300, put_away_on='SHOT : sent map-again.png')
    checks.expect('SHOT : sent map-again.png' in second.lines, 'the second visit did not reach the map')
    checks.expect('SCREEN : open profilename' not in second.lines, 'the second visit asked for a name again')
    checks.expect('MAP : level 2' in second.lines, 'the second visit did not find the player at level 2')
    checks.expect(second.reached, 'the page put away did not save')
    checks.expect('FILES :' not in second.lines, "the browser's storage did not take a save")

    # A browser in German: the game starts in German, its pictures fetched
    # as a package of their own.
    german = web_run.play(server, os.path.join(HERE, 'german_visit.txt'), 'SHOT : sent entry-de.png',
                          os.path.join(out_dir, 'profile-de'), QUERY, 300, ['--lang=de', '--accept-lang=de'])
    server.shutdown()
    checks.expect(german.reached, 'the visit in German did not reach the name entry')
    checks.expect('LANGUAGE : de' in german.lines, 'a browser in German did not start the game in German')
    checks.expect('FILES :' not in german.lines, "the German pictures' package did not arrive")

    print('web_test: main menu %.1f s after the page opened' % first.main_menu_seconds)
    return 1 if checks.failures else 0


if __name__ == '__main__':
    sys.exit(main())
