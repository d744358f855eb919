#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
"""Benchmark of the web page in headless Chromium (not a test): what a pupil
waits for, each figure beside a peer page measured in the same run, at 1x
and at 4x CPU (DevTools' CPU throttling, the usual stand-in for a school's
old PC).

The clocks:
  ready    navigation start to the page ready for input (its
           performance mark "vrh-ready"); the peer, a same-widgets page
           (the very HTML, CSS and fonts of the page without its scripts),
           is ready when its fonts have loaded (the last "loadingdone" of
           document.fonts). Three ways: a first visit (a new origin, so
           nothing cached and no service worker yet), a visit again with
           the service worker answering, and from the site's folder.
  click    the click's input event (its timeStamp: the mouse button let go,
           sent through DevTools as a real mouse, held down a tenth of a
           second before, as a hand holds it) to the end of the frame
           that shows the picture: the next animation frame, then one more
           task. The first "Kreslení" after the page is loaded apart from
           later ones (each later one on a picture just erased); the peer,
           a bare canvas page of the same device size that draws one point
           per column of the picture as one polyline with the canvas's own
           lineTo.
  pointer  a mouse moving over the picture with three curves shown, the
           probe's marker following it: the move's input event (sent
           through DevTools as a real mouse) to the end of the frame that
           shows the marker there (the next animation frame, then one
           more task); the peer, a bare canvas page of the same device
           size that redraws three curves of one point per column and a
           marker on every move.
  flight   Space on the focused picture with three curves shown: the key's
           input event (sent through DevTools as a real keyboard) to the
           end of the frame that shows the flight's balls, and during the
           play the share of animation frames later than 25 ms after the
           one before; the peer, a bare page that moves a ball over a
           still picture on a canvas of its own, started by the same key.
  resize   a change of the viewport's size with three curves shown: the
           resize event to the end of the frame that shows the picture
           drawn again; the peer, a later click at the same size, and
           beside it the same change of the same-widgets page (what the
           browser's own relayout and repaint cost).

The ratios are those of the medians. Afterwards the desktop's sweep of
extreme inputs, later clicks at 3840 x 2160 and 1x, and the size of the
whole site.

Usage: /usr/bin/python3 tests/web/bench_web.py [SITE_DIR] [--pointer] [--flight]   (default build/web/site;
       --pointer, --flight: those figures alone)"""

import functools
import gzip
import http.server
import os
import pathlib
import re
import shutil
import statistics
import sys
import tempfile
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
POINTER_ONLY = "--pointer" in sys.argv[1:]
FLIGHT_ONLY = "--flight" in sys.argv[1:]
ARGUMENTS = [a for a in sys.argv[1:] if a not in ("--pointer", "--flight")]
if ARGUMENTS:
    os.environ["VRH_SITE"] = ARGUMENTS[0]

from page_driver import Browser, picture_size, site_dir  # noqa: E402

PICTURE_WIDTH, PICTURE_HEIGHT = picture_size()

RATES = (1, 4)
LOADS = 9            # page loads per kind of ready, per page
FIRST_CLICKS = 7     # pages loaded for a first click each
LATER_CLICKS = 4     # later clicks on each of those pages
BARE_CLICKS = 15
RESIZES = 10
POINTER_MOVES = 40   # timed moves of the pointer, per page and size
POINTER_WARM = 5     # moves before them, not timed
FLIGHTS = 6          # plays per page and size, the first apart
FLIGHT_WATCHED = 1.5 # seconds of each play whose frames are timed
LATE_FRAME = 25      # ms after the frame before
SOUNDS = 6           # H pressed per page, the first apart
SWEEP_CLICKS = 5
# A pupil types the two numbers before the first click: the page may use
# that time. Far less than typing takes.
TYPING_PAUSE = 1.0
# A hand holds a mouse button down for about a tenth of a second. (Sent
# back to back, the release would wait for the frame that the press itself
# started, the browser keeping its frames a refresh apart: a wait of up to
# 16 ms that no hand sees, and larger on a click that follows a second of
# rest than on one that follows a frame.)
BUTTON_HELD = 0.1

REFERENCE = ("10", "0.008")
SIZES = ((1920, 1080), (3840, 2160))

# The desktop's sweep: every input of it that draws.
SWEEP = [
    ("10", "0.008"), ("0", "0.008"), ("-0", "0.008"), ("1e-4950", "0.008"), ("1e4932", "0.008"),
    ("-1e300", "0.008"), ("123456789012345678901234567890", "0.008"), ("1e19", "0"),
    ("2.2e19", "1e-40"), ("2", "-0.25"), ("10", "-1e-300"), ("10", "-0"), ("10", "1e-4950"),
    ("10", "1e300"), ("10", "1e4932"), ("10", "-0.02"), ("5", "-0.01"),
]

THREE_CURVES = ["v0=10", "k=0.008", "draw", "new", "k=0", "draw", "new", "k=0.1", "draw"]

# The benchmark's own clocks, put into every page the browser opens before
# the page's own scripts run. A click is noted by a listener on the window
# that runs after the button's own (the event bubbles up to it); a resize by
# one that runs before the page's, whose frame callback still runs in the
# frame that the resize event starts, after the page's handler.
INSTRUMENT = """
window.vrhBench = { fonts: null, clicks: [], resizes: [], moves: [] };
document.fonts.addEventListener('loadingdone', () => {
  if (document.fonts.status === 'loaded') vrhBench.fonts = performance.now();
});
const vrhBenchPainted = (record, list) =>
  requestAnimationFrame(() => setTimeout(() => { record.painted = performance.now(); list.push(record); }));
addEventListener('click', (event) => {
  if (!event.isTrusted) return;
  vrhBenchPainted({ start: event.timeStamp, handled: performance.now(), target: event.target.id }, vrhBench.clicks);
});
addEventListener('resize', (event) => vrhBenchPainted({ start: event.timeStamp }, vrhBench.resizes));
addEventListener('pointermove', (event) => {
  if (event.isTrusted) vrhBenchPainted({ start: event.timeStamp, handled: performance.now() }, vrhBench.moves);
});
vrhBench.keys = [];
vrhBench.sounds = [];
if (window.AudioBufferSourceNode) {
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...rest) {
    vrhBench.sounds.push(performance.now());
    return start.apply(this, rest);
  };
}
addEventListener('keydown', (event) => {
  if (event.isTrusted) vrhBenchPainted({ start: event.timeStamp, key: event.key }, vrhBench.keys);
});
// The animation frames' times for `seconds` from now, into vrhBench.frames.
vrhBench.watchFrames = (seconds) => {
  vrhBench.frames = [];
  const end = performance.now() + seconds * 1000;
  const frame = (t) => { vrhBench.frames.push(t); if (t < end) requestAnimationFrame(frame); };
  requestAnimationFrame(frame);
};
"""

# The bare canvas page: a button and a canvas of the given device and CSS
# size; a click paints the canvas white and draws one polyline with a pen
# of 3 picture pixels through one point per column, on a parabola as high
# as the picture.
BARE_CANVAS_PAGE = """<!doctype html>
<html lang="cs"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>canvas</title><style>body { margin: 0; } canvas { display: block; }</style></head>
<body><button id="draw-button" type="button">Kreslení</button><canvas id="picture"></canvas>
<script>
const q = new URLSearchParams(location.search);
const canvas = document.getElementById('picture');
canvas.width = Number(q.get('width'));
canvas.height = Number(q.get('height'));
canvas.style.width = q.get('cssWidth') + 'px';
canvas.style.height = q.get('cssHeight') + 'px';
const columns = Number(q.get('columns')), rows = Number(q.get('rows'));
document.getElementById('draw-button').addEventListener('click', () => {
  const c = canvas.getContext('2d');
  const s = canvas.width / columns;
  c.fillStyle = '#ffffff';
  c.fillRect(0, 0, canvas.width, canvas.height);
  c.strokeStyle = '#000000';
  c.lineWidth = 3 * s;
  c.lineJoin = 'round';
  c.lineCap = 'round';
  c.beginPath();
  for (let x = 0; x < columns; x++) {
    const t = x / (columns - 1);
    const y = (rows - 1) * (1 - 4 * t * (1 - t));
    if (x === 0) c.moveTo(x * s, y * s); else c.lineTo(x * s, y * s);
  }
  c.stroke();
});
// With ?pointer: every move over the canvas redraws three curves and a
// marker where the pointer is, as a page without a picture of its own
// would.
if (q.has('pointer')) canvas.addEventListener('pointermove', (event) => {
  const c = canvas.getContext('2d');
  const s = canvas.width / columns;
  const box = canvas.getBoundingClientRect();
  c.fillStyle = '#ffffff';
  c.fillRect(0, 0, canvas.width, canvas.height);
  c.lineWidth = 3 * s;
  c.lineJoin = 'round';
  c.lineCap = 'round';
  ['#000000', '#008000', '#ffff00'].forEach((colour, i) => {
    c.strokeStyle = colour;
    c.beginPath();
    for (let x = 0; x < columns; x++) {
      const t = x / (columns - 1);
      const y = (rows - 1) * (1 - (4 - i) * t * (1 - t));
      if (x === 0) c.moveTo(x * s, y * s); else c.lineTo(x * s, y * s);
    }
    c.stroke();
  });
  const mx = (event.clientX - box.left) * canvas.width / box.width;
  const my = (event.clientY - box.top) * canvas.height / box.height;
  [[6.5, '#ffffff'], [5.5, '#000000'], [3.5, '#008000']].forEach(([r, colour]) => {
    c.fillStyle = colour;
    c.beginPath();
    c.arc(mx, my, r * s, 0, 2 * Math.PI);
    c.fill();
  });
});
document.documentElement.dataset.ready = 'true';
</script></body></html>
"""


# The bare flight page: a picture canvas with three curves drawn once, and
# above it an overlay canvas of the same device size; Space (on the focused
# picture) starts a ball along the highest curve and a body beside the
# height axis, moved each animation frame for two seconds, each frame
# clearing the boxes of the frame before.
BARE_FLIGHT_PAGE = """<!doctype html>
<html lang="cs"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>flight</title><style>body { margin: 0; } div { position: relative; }
canvas { display: block; } #overlay { position: absolute; left: 0; top: 0; pointer-events: none; }</style></head>
<body><div><canvas id="picture" tabindex="0"></canvas><canvas id="overlay"></canvas></div>
<script>
const q = new URLSearchParams(location.search);
const picture = document.getElementById('picture'), overlay = document.getElementById('overlay');
const columns = +q.get('columns'), rows = +q.get('rows');
for (const c of [picture, overlay]) {
  c.width = +q.get('width'); c.height = +q.get('height');
  c.style.width = q.get('cssWidth') + 'px'; c.style.height = q.get('cssHeight') + 'px';
}
const s = picture.width / columns;
const curve = (i, t) => (rows - 1) * (1 - (4 - i) * t * (1 - t));
const g = picture.getContext('2d');
g.fillStyle = '#ffffff'; g.fillRect(0, 0, picture.width, picture.height);
g.lineWidth = 3 * s; g.lineJoin = 'round'; g.lineCap = 'round';
['#000000', '#008000', '#ffff00'].forEach((colour, i) => {
  g.strokeStyle = colour; g.beginPath();
  for (let x = 0; x < columns; x++) {
    const y = curve(i, x / (columns - 1));
    if (x === 0) g.moveTo(x * s, y * s); else g.lineTo(x * s, y * s);
  }
  g.stroke();
});
const o = overlay.getContext('2d');
let start = null, boxes = [];
function ball(x, y) {
  [[7.5, '#ffffff'], [6.5, '#000000'], [5.5, '#ffff00']].forEach(([r, colour]) => {
    o.fillStyle = colour; o.beginPath(); o.arc(x, y, r * s, 0, 2 * Math.PI); o.fill();
  });
  boxes.push([x - 8 * s, y - 8 * s, 16 * s, 16 * s]);
}
function frame(now) {
  if (start === null) start = now;
  const t = Math.min(1, (now - start) / 2000);
  for (const b of boxes) o.clearRect(...b);
  boxes = [];
  const x = 40 + t * (columns - 141), y = curve(0, t);
  ball(24 * s, y * s);
  ball(x * s, y * s);
  if (t < 1) requestAnimationFrame(frame); else start = null;
}
picture.addEventListener('keydown', (event) => {
  if (event.key !== ' ') return;
  event.preventDefault();
  if (start === null) requestAnimationFrame(frame);
});
document.documentElement.dataset.ready = 'true';
</script></body></html>
"""


class CachingHandler(http.server.SimpleHTTPRequestHandler):
    """Files that the browser may keep for an hour, as a school's server
    would send them; no log."""

    def end_headers(self):
        self.send_header("Cache-Control", "max-age=3600")
        super().end_headers()

    def log_message(self, *args):
        pass


class Server:
    """A folder over http on 127.0.0.1, on a port of its own: each new
    server is a new origin, with nothing of it cached in the browser."""

    def __init__(self, directory):
        handler = functools.partial(CachingHandler, directory=str(directory))
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def url(self, name):
        return f"http://127.0.0.1:{self.httpd.server_address[1]}/{name}"

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class PeerPages:
    """The peers in a scratch folder: the same-widgets page beside the
    site's files it uses, and the bare canvas page."""

    def __init__(self, site):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="vrh-bench-"))
        for path in site.iterdir():
            if path.suffix != ".js":
                (shutil.copytree if path.is_dir() else shutil.copyfile)(path, self.folder / path.name)
        page = (site / "index.html").read_text(encoding="utf-8")
        widgets = re.sub(r"<script\b[^>]*>.*?</script>\s*", "", page, flags=re.DOTALL)
        (self.folder / "widgets.html").write_text(widgets, encoding="utf-8")
        (self.folder / "canvas.html").write_text(BARE_CANVAS_PAGE, encoding="utf-8")
        (self.folder / "flight.html").write_text(BARE_FLIGHT_PAGE, encoding="utf-8")

    def remove(self):
        shutil.rmtree(self.folder, ignore_errors=True)


def median(values):
    return statistics.median(values)


class Bench:
    """One browser, its throttling, and the pages it measures."""

    def __init__(self, site):
        self.site = site
        self.peers = PeerPages(site)
        self.browser = Browser()
        self.driver = self.browser.driver
        self.driver.execute_cdp_cmd("Page.enable", {})
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": INSTRUMENT})
        self.site_server = Server(site)
        self.peer_server = Server(self.peers.folder)

    def close(self):
        try:
            self.browser.quit()
        finally:
            self.site_server.stop()
            self.peer_server.stop()
            self.peers.remove()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def throttle(self, rate):
        self.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": rate})

    def screen(self, width, height):
        self.browser.emulate(width, height, 1, False)

    # ---- Ready -----------------------------------------------------------

    def open_page(self, url):
        """Our page, loaded and ready: its time to ready."""
        self.browser.open(url)
        return self.js("return performance.getEntriesByName('vrh-ready')[0].startTime;")

    def open_widgets(self, url):
        """The same-widgets page, loaded with its fonts: its time to ready."""
        self.driver.get(url)
        self.browser.wait_for("return document.readyState === 'complete' && document.fonts.status === 'loaded'"
                              " && vrhBench.fonts !== null", 20, "the same-widgets page's fonts")
        return self.js("return vrhBench.fonts;")

    def ready_first_visit(self):
        page, widgets = [], []
        for i in range(LOADS):
            for which in ((0, 1) if i % 2 == 0 else (1, 0)):
                server = Server(self.site if which == 0 else self.peers.folder)
                try:
                    if which == 0:
                        page.append(self.open_page(server.url("index.html")))
                    else:
                        widgets.append(self.open_widgets(server.url("widgets.html")))
                finally:
                    self.driver.get("about:blank")
                    server.stop()
        return page, widgets

    def ready_again(self, page_url, widgets_url):
        """Each page loaded again from a blank page, by turns (what the
        page left behind is not in the figure)."""
        page, widgets = [], []
        self.open_widgets(widgets_url)
        for i in range(LOADS):
            for which in ((0, 1) if i % 2 == 0 else (1, 0)):
                self.driver.get("about:blank")
                if which == 0:
                    page.append(self.open_page(page_url))
                else:
                    widgets.append(self.open_widgets(widgets_url))
        return page, widgets

    def with_service_worker(self):
        """Our page over http, once its service worker answers it."""
        url = self.site_server.url("index.html")
        self.browser.open(url)
        self.browser.wait_for("return navigator.serviceWorker.ready.then(() => true)", 20, "the service worker")
        self.browser.open(url)
        self.browser.wait_for("return Boolean(navigator.serviceWorker.controller)", 20,
                              "the service worker to answer the page")

    # ---- Clicks ----------------------------------------------------------

    def records(self, kind, count):
        self.browser.wait_for(f"return vrhBench.{kind}.length >= {count}", 30, f"{count} {kind} noted")
        return self.js(f"return vrhBench.{kind};")

    def mouse_click(self, element_id):
        """A real click at the element's middle: pressed, held as a hand
        holds it, and let go."""
        x, y = self.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                       "return [r.left + r.width / 2, r.top + r.height / 2];", element_id)
        for kind in ("mousePressed", "mouseReleased"):
            self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                "type": kind, "x": x, "y": y, "button": "left", "buttons": 1 if kind == "mousePressed" else 0,
                "clickCount": 1})
            if kind == "mousePressed":
                time.sleep(BUTTON_HELD)

    def type_input(self, v0, k):
        self.js("document.getElementById('v0-field').value = arguments[0];"
                "document.getElementById('k-field').value = arguments[1];", v0, k)

    def next_frame(self):
        self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1]; requestAnimationFrame(() => setTimeout(done));")

    def timed_click(self, element_id="draw-button"):
        """A click: its input event to its painted frame, and to the end of
        its handler (ms)."""
        seen = self.js("return vrhBench.clicks.length;")
        self.mouse_click(element_id)
        record = self.records("clicks", seen + 1)[seen]
        if self.js("return Boolean(document.querySelector('dialog[open]'));"):
            self.js("document.querySelector('dialog[open]').close();")
        return record["painted"] - record["start"], record["handled"] - record["start"]

    def later_clicks(self, input_, count):
        painted = []
        for _ in range(count):
            # "Mazání" (not timed): each click draws on a fresh picture.
            self.js("document.getElementById('erase-button').click();")
            self.type_input(*input_)
            self.next_frame()
            painted.append(self.timed_click()[0])
        return painted

    def clicks(self, url):
        """First clicks (each on a page just loaded) and later ones, the
        reference input; and the canvas's device and CSS size."""
        first, handler, later = [], [], []
        for _ in range(FIRST_CLICKS):
            self.open_page(url)
            time.sleep(TYPING_PAUSE)
            self.type_input(*REFERENCE)
            painted, handled = self.timed_click()
            first.append(painted)
            handler.append(handled)
            later += self.later_clicks(REFERENCE, LATER_CLICKS)
        canvas = self.js("const c = document.getElementById('picture'); const r = c.getBoundingClientRect();"
                         "return {width: c.width, height: c.height, cssWidth: r.width, cssHeight: r.height};")
        return first, handler, later, canvas

    def bare_clicks(self, canvas):
        query = "&".join(f"{k}={v}" for k, v in dict(canvas, columns=PICTURE_WIDTH, rows=PICTURE_HEIGHT).items())
        self.browser.open(self.peer_server.url(f"canvas.html?{query}"))
        self.timed_click()  # its canvas's first drawing, not counted
        return [self.timed_click()[0] for _ in range(BARE_CLICKS)]

    def resizes(self, url, size, widgets_url=None):
        """Three curves drawn again after a change of size: the viewport made
        smaller and given back its size by turns. With widgets_url, the
        same changes of the same-widgets page instead."""
        if widgets_url:
            self.open_widgets(widgets_url)
        else:
            self.open_page(url)
            self.browser.run_steps(THREE_CURVES)
        smaller = (size[0] * 5 // 6, size[1] * 5 // 6)
        times = []
        for i in range(RESIZES):
            self.next_frame()
            seen = self.js("return vrhBench.resizes.length;")
            self.screen(*(smaller if i % 2 == 0 else size))
            record = self.records("resizes", seen + 1)[seen]
            times.append(record["painted"] - record["start"])
        self.screen(*size)
        return times

    def pointer_moves(self, url=None, canvas=None):
        """The mouse moved along the picture's middle, a move at a time,
        each after the frame of the one before: its input event to its
        painted frame (ms). Our page with three curves, or (canvas given)
        the bare canvas page of that size."""
        if canvas is None:
            self.open_page(url)
            self.browser.run_steps(THREE_CURVES)
        else:
            query = "&".join(f"{k}={v}" for k, v in
                             dict(canvas, columns=PICTURE_WIDTH, rows=PICTURE_HEIGHT).items())
            self.browser.open(self.peer_server.url(f"canvas.html?pointer=1&{query}"))
        left, top, width, height = self.js(
            "const r = document.getElementById('picture').getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height];")
        times, handled = [], []
        for i in range(POINTER_WARM + POINTER_MOVES):
            # Along the curves' rising part and back, a few pixels a move.
            column = 60 + 7 * (i % 40) if (i // 40) % 2 == 0 else 340 - 7 * (i % 40)
            x = left + column * width / PICTURE_WIDTH
            y = top + 0.45 * height
            self.next_frame()
            seen = self.js("return vrhBench.moves.length;")
            self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y,
                                                                     "button": "none", "buttons": 0})
            record = self.records("moves", seen + 1)[seen]
            if i >= POINTER_WARM:
                times.append(record["painted"] - record["start"])
                handled.append(record["handled"] - record["start"])
        return times, handled

    def key(self, key, code, keycode):
        for kind in ("keyDown", "keyUp"):
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": kind, "key": key, "code": code, "windowsVirtualKeyCode": keycode,
                **({"text": key} if kind == "keyDown" and len(key) == 1 else {})})

    def flights(self, url=None, canvas=None):
        """Space on the focused picture, FLIGHTS times, each play watched
        for FLIGHT_WATCHED s and then stopped (Escape; the bare page's ends
        by itself): the key's input event to its painted frame (ms), and
        the intervals between the animation frames during the plays (ms).
        Our page with three curves, or (canvas given) the bare flight page
        of that size."""
        if canvas is None:
            self.open_page(url)
            self.browser.run_steps(THREE_CURVES)
        else:
            query = "&".join(f"{k}={v}" for k, v in
                             dict(canvas, columns=PICTURE_WIDTH, rows=PICTURE_HEIGHT).items())
            self.browser.open(self.peer_server.url(f"flight.html?{query}"))
        self.js("document.getElementById('picture').focus();")
        starts, intervals = [], []
        for _ in range(FLIGHTS):
            self.next_frame()
            seen = self.js("return vrhBench.keys.length;")
            self.js("vrhBench.watchFrames(arguments[0]);", FLIGHT_WATCHED)
            self.key(" ", "Space", 32)
            record = self.records("keys", seen + 1)[seen]
            starts.append(record["painted"] - record["start"])
            time.sleep(FLIGHT_WATCHED + 0.3)
            frames = self.js("return vrhBench.frames;")
            intervals += [b - a for a, b in zip(frames, frames[1:])]
            if canvas is None:
                self.key("Escape", "Escape", 27)
            else:
                time.sleep(0.6)
        return starts, intervals

    def sounds(self, url):
        """H on the focused picture of a page just loaded with three curves,
        SOUNDS times, each after the sound before was stopped: the key's
        input event to the sound's start at Web Audio (ms)."""
        self.open_page(url)
        self.browser.run_steps(THREE_CURVES)
        self.js("document.getElementById('picture').focus();")
        times = []
        for i in range(SOUNDS):
            self.next_frame()
            seen = self.js("return vrhBench.keys.length;")
            self.key("h", "KeyH", 72)
            key = self.records("keys", seen + 1)[seen]
            started = self.records("sounds", i + 1)[i]
            times.append(started - key["start"])
            self.key("Escape", "Escape", 27)
        return times

    def canvas_now(self):
        """The picture's canvas's device and CSS size on the page shown."""
        return self.js("const c = document.getElementById('picture'); const r = c.getBoundingClientRect();"
                       "return {width: c.width, height: c.height, cssWidth: r.width, cssHeight: r.height};")

    def sweep(self, url):
        lines = []
        for input_ in SWEEP:
            self.open_page(url)
            self.type_input(*input_)
            self.timed_click()  # the first, not counted
            times = self.later_clicks(input_, SWEEP_CLICKS)
            lines.append((input_, median(times), max(times)))
        return lines

    def calibration(self):
        """A fixed piece of script on a blank page, the fastest of five runs:
        shows the throttling at work."""
        self.driver.get("about:blank")
        return min(self.js("const s = performance.now(); let x = 0; for (let i = 0; i < 2e6; i++) x += Math.sqrt(i);"
                           "return performance.now() - s;") for _ in range(5))


def ratio_line(name, figure, peer_name, peer, goal=None):
    r = median(figure) / median(peer)
    verdict = ""
    if goal is not None:
        verdict = f"   goal <= {goal}x: {'met' if r <= goal else 'MISSED'}"
    return (f"  {name:44} {median(figure):7.1f} ms   {peer_name:28} {median(peer):7.1f} ms   "
            f"ratio {r:4.2f}{verdict}")


def p90(values):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(0.9 * len(ordered)))]


def pointer_figures(bench, page_url, rate):
    print("the pointer over the picture with three curves, input event to the end of the painted frame:")
    for size in SIZES:
        bench.screen(*size)
        moves, handled = bench.pointer_moves(page_url)
        # (Read once the page has drawn: its canvas then has its device size.)
        canvas = bench.canvas_now()
        bare, bare_handled = bench.pointer_moves(canvas=canvas)
        print(f" {size[0]} x {size[1]}, canvas {canvas['width']} x {canvas['height']}; p90 {p90(moves):.1f} ms"
              f" / bare {p90(bare):.1f} ms; to the end of the handlers {median(handled):.1f} / "
              f"{median(bare_handled):.1f} ms")
        print(ratio_line("the probe's marker following the pointer", moves,
                         f"bare canvas page, 3 x {PICTURE_WIDTH} points", bare, 1.2 if size == SIZES[1] else None))
    bench.screen(*SIZES[0])


def late_share(intervals):
    return 100 * sum(1 for i in intervals if i > LATE_FRAME) / max(len(intervals), 1)


def flight_figures(bench, page_url, rate):
    print("Space plays the flight with three curves shown, input event to the end of the frame with the balls:")
    for size in SIZES:
        bench.screen(*size)
        starts, intervals = bench.flights(page_url)
        canvas = bench.canvas_now()
        bare, bare_intervals = bench.flights(canvas=canvas)
        print(f" {size[0]} x {size[1]}, canvas {canvas['width']} x {canvas['height']}; the first play "
              f"{starts[0]:.1f} ms, later ones {median(starts[1:]):.1f} ms; p90 {p90(starts):.1f} / bare "
              f"{p90(bare):.1f} ms")
        print(ratio_line("the flight's first frame", starts, "bare page, a ball over a still picture", bare,
                         1.2 if size == SIZES[1] else None))
        share, bare_share = late_share(intervals), late_share(bare_intervals)
        verdict = (f"   goal <= bare + 2: {'met' if share <= bare_share + 2 else 'MISSED'}"
                   if size == SIZES[1] and rate == 4 else "")
        print(f"  frames later than {LATE_FRAME} ms during the play: {share:.1f} % of {len(intervals)}, "
              f"bare page {bare_share:.1f} % of {len(bare_intervals)}; median frame {median(intervals):.1f} / "
              f"{median(bare_intervals):.1f} ms{verdict}")
    bench.screen(*SIZES[0])
    sounds = bench.sounds(page_url)
    print(f"  H, input event to the sound's start at Web Audio: the first {sounds[0]:.1f} ms, later ones "
          f"{median(sounds[1:]):.1f} ms (median)")


def main():
    site = site_dir()
    bench = Bench(site)
    page_url = bench.site_server.url("index.html")
    widgets_url = bench.peer_server.url("widgets.html")
    file_page = (site / "index.html").as_uri()
    file_widgets = (bench.peers.folder / "widgets.html").as_uri()
    try:
        bench.screen(*SIZES[0])
        if POINTER_ONLY or FLIGHT_ONLY:
            for rate in RATES:
                bench.throttle(rate)
                print(f"\n== {rate}x CPU (a fixed script: {bench.calibration():.0f} ms) ==")
                if POINTER_ONLY:
                    pointer_figures(bench, page_url, rate)
                if FLIGHT_ONLY:
                    flight_figures(bench, page_url, rate)
            return
        bench.with_service_worker()
        for rate in RATES:
            bench.throttle(rate)
            bench.screen(*SIZES[0])
            print(f"\n== {rate}x CPU (a fixed script: {bench.calibration():.0f} ms) ==")
            print("ready, navigation start to ready for input, at 1920 x 1080 (medians):")
            page, widgets = bench.ready_first_visit()
            print(ratio_line("first visit over http (nothing cached)", page, "same-widgets page, the same", widgets,
                             1.5 if rate == 4 else None))
            page, widgets = bench.ready_again(page_url, widgets_url)
            print(ratio_line("again, the service worker answering", page, "same-widgets page, cached", widgets,
                             1.2 if rate == 4 else None))
            page, widgets = bench.ready_again(file_page, file_widgets)
            print(ratio_line("from the site's folder (file://)", page, "same-widgets page, the same", widgets))

            print("Kreslení, reference input (v0 10, k 0.008), input event to the end of the painted frame:")
            later_at = {}
            for size in SIZES:
                bench.screen(*size)
                first, handler, later, canvas = bench.clicks(page_url)
                later_at[size] = later
                bare = bench.bare_clicks(canvas)
                where = f"{size[0]} x {size[1]}, canvas {canvas['width']} x {canvas['height']}"
                print(f" {where}; the first click's handler alone: {median(handler):.1f} ms")
                print(ratio_line("first click on a page just loaded", first, "a later click", later, 1.3))
                print(ratio_line("a later click", later, f"bare canvas page, {PICTURE_WIDTH} points", bare, 1.5))
            bench.screen(*SIZES[0])
            resized = bench.resizes(page_url, SIZES[0])
            widgets_resized = bench.resizes(page_url, SIZES[0], widgets_url)
            print("a change of size with three curves, resize event to the end of the painted frame:")
            print(ratio_line("1920 x 1080 and 1600 x 900 by turns", resized, "a later click at 1920 x 1080",
                             later_at[SIZES[0]], 1.5))
            print(ratio_line("the same", resized, "same-widgets page, the same", widgets_resized))
            pointer_figures(bench, page_url, rate)
            flight_figures(bench, page_url, rate)

        bench.throttle(1)
        bench.screen(*SIZES[1])
        print(f"\nthe desktop's sweep at 3840 x 2160, 1x CPU: later clicks, input event to the end of the painted "
              f"frame (median / max of {SWEEP_CLICKS}):")
        for (v0, k), med, worst in bench.sweep(page_url):
            print(f"  v0 {v0:>32}, k {k:>8}: {med:6.1f} / {worst:6.1f} ms")
    finally:
        bench.close()

    files = [p for p in site.rglob("*") if p.is_file()]
    total = sum(p.stat().st_size for p in files)
    zipped = sum(len(gzip.compress(p.read_bytes(), 9)) for p in files)
    print(f"\nsite: {len(files)} files, {total / 1024:.1f} KiB ({zipped / 1024:.1f} KiB gzip-compressed)")
    for p in sorted(files, key=lambda p: -p.stat().st_size):
        print(f"  {p.relative_to(site).as_posix():40} {p.stat().st_size / 1024:7.1f} KiB")


if __name__ == "__main__":
    main()
