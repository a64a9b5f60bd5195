#!/usr/bin/env python3
"""Plays the web page in headless Chromium with the game's input scripts.

Serves the page's build folder and the scripts on 127.0.0.1, opens the page
with a script in its address, reads the page's console from Chromium's log
and waits for the lines the game prints. Screenshots the scripts take come
back over HTTP into the output folder.

  web_run.py PAGE_DIR OUT_DIR SCRIPT UNTIL [--profile DIR] [--timeout S] [--query Q]

Prints every console line with the seconds since the page was opened;
exits 0 when a line showing UNTIL was printed, 1 otherwise.
"""
import argparse
import http.server
import json
import os
import re
import subprocess
import sys
import threading
import time
import urllib.parse

CONSOLE = re.compile(r'INFO:CONSOLE[:(]\d+\)?\] "(.*)", source: ')


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True


def serve(page_dir, scripts_dir, out_dir):
    """Static files from the page's folder, /scripts/ from the scripts'
    folder, and PUT /shots/NAME into the output folder. The browser keeps
    a page's storage by its address, port included: visits that share
    their storage share one server."""

    class Handler(http.server.SimpleHTTPRequestHandler):
        def translate_path(self, path):
            path = urllib.parse.unquote(urllib.parse.urlsplit(path).path)
            if path.startswith('/scripts/'):
                return os.path.join(scripts_dir, os.path.basename(path))
            return os.path.join(page_dir, path.lstrip('/'))

        def do_PUT(self):
            name = os.path.basename(urllib.parse.unquote(self.path))
            body = self.rfile.read(int(self.headers.get('Content-Length', 0)))
            with open(os.path.join(out_dir, name), 'wb') as f:
                f.write(body)
            self.send_response(204)
            self.end_headers()

        def log_message(self, *args):
            pass

    server = Server(('127.0.0.1', 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def chromium():
    for name in ('chromium', 'chromium-browser', 'google-chrome'):
        for folder in os.environ.get('PATH', '').split(os.pathsep):
            path = os.path.join(folder, name)
            if os.access(path, os.X_OK):
                return path
    return None


class DevTools:
    """Chromium's DevTools protocol over the pipe it is given (its file
    descriptors 3 and 4, --remote-debugging-pipe): JSON messages ended by a
    zero byte."""

    def __init__(self):
        self.to_browser_r, self.to_browser_w = os.pipe()
        self.from_browser_r, self.from_browser_w = os.pipe()
        self.last_id = 0
        self.unread = b''

    def hand_over(self):
        """In the browser's process before it starts: the pipe's ends as 3 and 4."""
        reading, writing = os.dup(self.to_browser_r), os.dup(self.from_browser_w)
        os.dup2(reading, 3)
        os.dup2(writing, 4)

    def started(self):
        os.close(self.to_browser_r)
        os.close(self.from_browser_w)

    def call(self, method, params=None):
        self.last_id += 1
        message = json.dumps({'id': self.last_id, 'method': method, 'params': params or {}})
        os.write(self.to_browser_w, message.encode() + b'\0')
        while True:
            while b'\0' not in self.unread:
                chunk = os.read(self.from_browser_r, 65536)
                if not chunk:
                    raise RuntimeError('the browser closed its DevTools pipe')
                self.unread += chunk
            text, self.unread = self.unread.split(b'\0', 1)
            answer = json.loads(text)
            if answer.get('id') == self.last_id:
                return answer.get('result', {})

    def put_page_away(self):
        """Another tab in front of the page, as a player switching tabs: the
        page is hidden."""
        self.call('Target.createTarget', {'url': 'about:blank'})

    def close(self):
        os.close(self.to_browser_w)
        os.close(self.from_browser_r)


class Visit:
    """What one visit of the page printed."""

    def __init__(self):
        self.reached = False
        self.lines = ''
        self.main_menu_seconds = None


def play(server, script, until, profile, query, timeout, browser_options=(), put_away_on=None):
    """One visit: the page opened with the script, until a console line
    shows UNTIL. PUT_AWAY_ON: a console line showing it puts the page away
    (another tab in front of it)."""
    port = server.server_address[1]
    url = 'http://127.0.0.1:%d/index.html?input=/scripts/%s&shots=/shots%s' % (
        port, urllib.parse.quote(os.path.basename(script)), ('&' + query) if query else '')
    command = [chromium(), '--headless=new', '--no-sandbox', '--use-angle=swiftshader',
               '--enable-unsafe-swiftshader', '--enable-logging=stderr', '--v=0', '--no-first-run',
               '--window-size=1000,750', '--user-data-dir=' + profile, '--remote-debugging-pipe'
               ] + list(browser_options) + [url]
    started = time.monotonic()
    devtools = DevTools()
    browser = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                               errors='replace', preexec_fn=devtools.hand_over, close_fds=False)
    devtools.started()
    timer = threading.Timer(timeout, browser.kill)
    timer.start()
    visit = Visit()
    try:
        for line in browser.stderr:
            match = CONSOLE.search(line)
            if not match:
                continue
            text, seconds = match.group(1), time.monotonic() - started
            print('%7.2f %s' % (seconds, text), flush=True)
            visit.lines += text + '\n'
            if text.startswith('MAIN MENU') and visit.main_menu_seconds is None:
                visit.main_menu_seconds = seconds
            if until in text:
                visit.reached = True
                break
            if put_away_on and put_away_on in text:
                print('%7.2f (the page is put away)' % (time.monotonic() - started), flush=True)
                devtools.put_page_away()
            if 'ExitStatus' in text:  # the game ended (a script that could not go on)
                break
    finally:
        timer.cancel()
        browser.terminate()
        try:
            browser.wait(10)
        except subprocess.TimeoutExpired:
            browser.kill()
            browser.wait()
        devtools.close()
    if not visit.reached:
        print('web_run: "%s" never came within %d s' % (until, timeout), flush=True)
    return visit


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('page_dir')
    parser.add_argument('out_dir')
    parser.add_argument('script')
    parser.add_argument('until')
    parser.add_argument('--profile', help="Chromium's profile folder, kept between visits")
    parser.add_argument('--query', default='', help="more of the page's address options")
    parser.add_argument('--timeout', type=int, default=300)
    args = parser.parse_args()
    if not chromium():
        print('web_run: no Chromium (scripts/install-deps installs it)')
        return 77
    os.makedirs(args.out_dir, exist_ok=True)
    profile = args.profile or os.path.join(args.out_dir, 'profile')
    server = serve(os.path.abspath(args.page_dir), os.path.dirname(os.path.abspath(args.script)),
                   os.path.abspath(args.out_dir))
    visit = play(server, args.script, args.until, os.path.abspath(profile), args.query, args.timeout)
    server.shutdown()
    return 0 if visit.reached else 1


if __name__ == '__main__':
    sys.exit(main())
