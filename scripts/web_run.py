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


class Visit:
    """What one visit of the page printed."""

    def __init__(self):
        self.reached = False
        self.lines = ''
        self.main_menu_seconds = None


def play(server, script, until, profile, query, timeout, browser_options=()):
    port = server.server_address[1]
    url = 'http://127.0.0.1:%d/index.html?input=/scripts/%s&shots=/shots%s' % (
        port, urllib.parse.quote(os.path.basename(script)), ('&' + query) if query else '')
    command = [chromium(), '--headless=new', '--no-sandbox', '--use-angle=swiftshader',
               '--enable-unsafe-swiftshader', '--enable-logging=stderr', '--v=0', '--no-first-run',
               '--window-size=1000,750', '--user-data-dir=' + profile] + list(browser_options) + [url]
    started = time.monotonic()
    browser = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                               errors='replace')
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
