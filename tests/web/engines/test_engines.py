# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
"""The cases of cases.json in one browser engine (VRH_ENGINE: chromium, firefox
or webkit), over http from 127.0.0.1: on each screen of a case, the steps'
messages and red labels are the desktop's (tests/web/desktop_picture runs the
same steps) and the case's own, and the picture equals the desktop's outside
the texts' boxes, device pixel by device pixel. Every case leaves a
screenshot per screen in VRH_ARTEFACTS/<engine>/<screen>--<case>.png, and
each screen what the page saw of it in <screen>--screen.json.

Run by run_engine_tests.sh with VRH_SITE, VRH_DESKTOP_PICTURE, VRH_ENGINE and
VRH_ARTEFACTS set."""

import json
import os
import pathlib
import re
import shutil
import struct
import sys
import tempfile
import time
import unittest
import urllib.parse

import engines

sys.path.insert(0, str(engines.HERE.parent))
from page_driver import QuietHandler, SiteServer, desktop_picture, picture_size, site_dir  # noqa: E402

ENGINE = os.environ.get("VRH_ENGINE", "chromium")
ARTEFACTS = pathlib.Path(os.environ.get("VRH_ARTEFACTS", "build/engines-artefacts")) / ENGINE


def file_name(name):
    return "".join(c if c.isalnum() or c in "-." else "-" for c in name)


def png_size(path):
    """A PNG's width and height, from its header."""
    header = pathlib.Path(path).read_bytes()[:24]
    return struct.unpack(">II", header[16:24])


def in_boxes(boxes, x, y):
    return any(b["x"] <= x < b["x"] + b["width"] and b["y"] <= y < b["y"] + b["height"] for b in boxes)


def pixels_unlike_the_desktop(picture, rgb, boxes):
    """Picture pixels (x, y) outside the texts' boxes whose device pixels are
    not all the desktop's pixel; the canvas holds scale × scale device pixels
    per picture pixel."""
    width, height = picture_size()
    scale = picture.width // width
    if (picture.width, picture.height) != (scale * width, scale * height):
        return [f"a canvas of {picture.width} x {picture.height}, no whole multiple of {width} x {height}"]
    unlike = set()
    for y in range(height):
        desktop = [rgb[3 * (y * width + x):3 * (y * width + x) + 3] + b"\xff" for x in range(width)]
        expected = b"".join(pixel * scale for pixel in desktop)
        for dy in range(scale):
            row = picture.row(scale * y + dy)
            if row == expected:
                continue
            for x in range(width):
                got = row[4 * scale * x:4 * scale * (x + 1)]
                if got != desktop[x] * scale and not in_boxes(boxes, x, y):
                    unlike.add((x, y))
    return sorted(unlike)


# axe-core's verdict on the whole page into window.vrhAxe: each violation's
# rule, impact and the elements it found.
AXE_RUN = """
window.vrhAxe = null;
axe.run(document, { resultTypes: ['violations'] }).then(
  (r) => { window.vrhAxe = r.violations.map((v) => [v.id, v.impact, v.nodes.map((n) => n.target.join(' '))]); },
  (e) => { window.vrhAxe = [['axe-core failed', String(e), []]]; });
"""

# What a pupil would see wrong on a fitted page: a scroll bar, a control off
# the screen, a picture not in the screen's own pixels, unequal axes.
FIT_FACTS = """
const [onScreen, pictureSelector, pictureWidth] = arguments;
const outside = [...document.querySelectorAll(onScreen)].filter(e => {
  const b = e.getBoundingClientRect();
  return b.left < -0.5 || b.top < -0.5 || b.right > innerWidth + 0.5 || b.bottom > innerHeight + 0.5;
}).map(e => e.id || e.className);
const c = document.querySelector(pictureSelector);
const b = c.getBoundingClientRect();
const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
const s = c.width / pictureWidth;
const dark = (x, y) => { const i = 4 * (y * c.width + x); return d[i + 3] === 255 && d[i] < 128 && d[i + 1] < 128 && d[i + 2] < 128; };
let timeAxis = 0, heightAxis = 0;
for (let y = Math.floor(372 * s); y < Math.ceil(392 * s); y++) if (dark(Math.floor(10 * s), y)) timeAxis++;
for (let x = Math.floor(30 * s); x < Math.ceil(50 * s); x++) if (dark(x, Math.floor(100 * s))) heightAxis++;
const clients = [...document.querySelectorAll('.window .client')]
  .filter(e => e.scrollWidth > e.clientWidth || e.scrollHeight > e.clientHeight).map(e => e.parentElement.id);
return {scrolls: [document.documentElement.scrollWidth > innerWidth, document.documentElement.scrollHeight > innerHeight],
        clients,
        outside, backing: [c.width, c.height], shown: [Math.round(b.width * devicePixelRatio), Math.round(b.height * devicePixelRatio)],
        axes: [timeAxis, heightAxis]};
"""

# Texts smaller and touch targets narrower than a phone's minimums, and the
# share of the viewport's height that the window and the picture take.
PHONE_FACTS = """
const [texts, targets, pictureSelector, windowSelector, minText, minTarget] = arguments;
const name = e => e.id || e.className;
const small = [...document.querySelectorAll(texts)].filter(e => parseFloat(getComputedStyle(e).fontSize) < minText - 0.01)
  .map(e => `${name(e)}: ${getComputedStyle(e).fontSize}`);
const narrow = [...document.querySelectorAll(targets)].filter(e => {
  const b = e.getBoundingClientRect(); return b.width < minTarget - 0.01 || b.height < minTarget - 0.01;
}).map(e => { const b = e.getBoundingClientRect(); return `${name(e)}: ${b.width} x ${b.height}`; });
const w = document.querySelector(windowSelector).getBoundingClientRect();
const p = document.querySelector(pictureSelector).getBoundingClientRect();
return {small, narrow, window: w.height / innerHeight, picture: p.height / innerHeight};
"""

# The canvas's backing store against its displayed size in device pixels,
# a pinch zoom's magnification included.
CANVAS_DEVICE = """
const c = document.querySelector(arguments[0]); const b = c.getBoundingClientRect();
const pinch = window.visualViewport ? window.visualViewport.scale : 1;
return {backing: [c.width, c.height], device: [Math.round(b.width * devicePixelRatio * pinch),
        Math.round(b.height * devicePixelRatio * pinch)], ratio: devicePixelRatio, pinch};
"""

CANVAS_AT_DEVICE_PIXELS = """
const c = document.querySelector(arguments[0]); const b = c.getBoundingClientRect();
const pinch = window.visualViewport ? window.visualViewport.scale : 1;
return c.width === Math.round(b.width * devicePixelRatio * pinch);
"""

ON_SCREEN = """
const e = document.querySelector(arguments[0]); if (!e) return 'missing';
const b = e.getBoundingClientRect();
return b.width > 0 && b.height > 0 && b.left >= -0.5 && b.top >= -0.5 && b.right <= innerWidth + 0.5 &&
       b.bottom <= innerHeight + 0.5 || [b.left, b.top, b.right, b.bottom];
"""

# The page's texts asked for in windows, many at once and of several sizes
# (so that they take more than one pass), numbers that begin alike in the
# same windows, kerned capitals, ligatures and combining marks over wide
# letters: every window's coverage is the same bytes as that part of its
# text drawn whole and alone.
TEXT_WINDOWS = """
const cases = [['h/m', 16], ['t/s', 20], ['5.10', 61], ['123', 61], ['1234', 61], ['1', 61], ['449', 16],
               ['88888888', 30], ['4500000000000000000', 61], ['AVAWAVA', 40], ['fifty office', 30],
               ['W\u030aW\u030aW\u030a', 60]];
const whole = cases.map(([text, pixelSize]) => {
  const m = VrhPicture.measureText(text, pixelSize);
  return {text, pixelSize, baseline: m.ascent, left: 0, top: 0, width: m.advance, height: m.height,
          mask: new Uint8Array(m.advance * m.height)};
});
for (const w of whole) VrhPicture.textCoverages([w]);
const windows = [];
const cut = (w, l, t, r, b) => windows.push({whole: w, text: w.text, pixelSize: w.pixelSize, baseline: w.baseline,
  left: l, top: t, width: r - l, height: b - t, mask: new Uint8Array((r - l) * (b - t))});
for (const w of whole) {
  const W = w.width, H = w.height;
  cut(w, 0, 0, W, H);
  cut(w, 0, 0, Math.min(4, W), H);
  cut(w, W >> 1, 0, W, H);
  cut(w, 0, H >> 2, W, (3 * H) >> 2);
  cut(w, W - 1, H - 1, W, H);
}
for (const w of [whole[3], whole[4], whole[whole.length - 1]]) {
  for (let i = 0; i < 300; i++) cut(w, i % 40, 0, Math.min(i % 40 + 4, w.width), w.height);
}
VrhPicture.textCoverages(windows);
const unlike = [];
for (const x of windows) {
  for (let r = 0; r < x.height; r++) for (let c = 0; c < x.width; c++) {
    const want = x.whole.mask[(x.top + r) * x.whole.width + x.left + c];
    if (x.mask[r * x.width + c] !== want) unlike.push(`${x.text} at ${x.pixelSize} px, (${x.left + c}, ${x.top + r})`);
  }
}
return {unlike: unlike.slice(0, 5), count: unlike.length, ink: whole.map(w => w.mask.some(v => v > 0))};
"""


class EngineCases(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer(site_dir())
        cls.addClassCleanup(cls.server.stop)
        cls.url = f"http://127.0.0.1:{cls.server.httpd.server_address[1]}/"
        ARTEFACTS.mkdir(parents=True, exist_ok=True)

    def run_cases_on(self, screen_name):
        screen = engines.TABLE["screens"][screen_name]
        if ENGINE not in screen.get("engines", [ENGINE]):
            self.skipTest(f"{ENGINE} cannot emulate a device pixel ratio of {screen['scale']}")
        page = engines.launch(ENGINE, screen)
        self.addCleanup(page.close)
        page.open(self.url)
        facts = page.screen_facts()
        (ARTEFACTS / f"{file_name(screen_name)}--screen.json").write_text(json.dumps(facts, indent=2) + "\n")
        self.assertEqual(facts["devicePixelRatio"], screen["scale"])
        for case in engines.TABLE["cases"]:
            if screen_name not in case["screens"]:
                continue
            with self.subTest(case["name"]):
                page.open(self.url + case.get("query", ""))
                messages = page.do_steps(case["steps"])
                shot = ARTEFACTS / f"{file_name(screen_name)}--{file_name(case['name'])}.png"
                page.shoot(shot)
                # The whole screen, in device pixels.
                # (A fractional ratio rounds the viewport's device size either way.)
                width, height = png_size(shot)
                self.assertLessEqual(abs(width - screen["width"] * screen["scale"]), 1, "screenshot width")
                self.assertLessEqual(abs(height - screen["height"] * screen["scale"]), 1, "screenshot height")
                desktop, rgb = desktop_picture(case["steps"])
                self.assertEqual(messages, case["messages"])
                self.assertEqual(messages, desktop["messages"])
                for label, text in case.get("results", {}).items():
                    self.assertEqual(page.text(label), text, label)
                self.assertEqual((page.text("t_v"), page.text("h_max")), (desktop["t_v"], desktop["h_max"]))
                if case.get("phone"):
                    self.check_phone(page, case["phone"])
                if case.get("fits the screen"):
                    self.check_fit(page)
                if case.get("axe"):
                    self.check_axe(page)
                if case.get("zoom"):
                    self.check_zoom(page, ARTEFACTS / f"{file_name(screen_name)}--{file_name(case['name'])}-zoomed.png")
                if case.get("same picture as the desktop"):
                    self.assertIsNotNone(rgb)
                    unlike = pixels_unlike_the_desktop(page.picture(), rgb, desktop["boxes"])
                    self.assertEqual(unlike[:10], [], f"{len(unlike)} picture pixels differ")


    def check_fit(self, page):
        e = engines.ELEMENTS
        facts = page.run(FIT_FACTS, e["on screen"], e["picture"], picture_size()[0])
        self.assertEqual(facts["scrolls"], [False, False], "the page scrolls")
        self.assertEqual(facts["clients"], [], "a window's client area scrolls")
        self.assertEqual(facts["outside"], [], "outside the screen")
        self.assertEqual(facts["backing"], facts["shown"], "the picture is not in the screen's own pixels")
        self.assertEqual(facts["axes"][0], facts["axes"][1], "the axes differ in thickness")
        self.assertGreater(facts["axes"][0], 0)
        self.assertIs(page.run(ON_SCREEN, e["title bar"]), True, "the title bar")
        page.click("about")
        page.wait_for("return document.querySelector(arguments[0]) !== null;", "the About window",
                      e["open dialog"])
        self.assertIs(page.run(ON_SCREEN, e["about window"]), True, "the About window")
        self.assertIs(page.run(ON_SCREEN, e["about close"]), True, "the About window's Konec")
        page.click("about close")
        page.wait_for("return document.querySelector(arguments[0]) === null;", "the About window to close",
                      e["open dialog"])

    def check_axe(self, page):
        """axe-core (npm, in VRH_NODE_DIR) finds nothing to fault on the page as
        it stands."""
        checker = pathlib.Path(os.environ["VRH_NODE_DIR"]) / "node_modules" / "axe-core" / "axe.min.js"
        page.run(checker.read_text(encoding="utf-8"))
        page.run(AXE_RUN)
        page.wait_for("return window.vrhAxe !== null;", "axe-core's verdict")
        self.assertEqual(page.run("return window.vrhAxe;"), [])

    def check_phone(self, page, expected):
        e = engines.ELEMENTS
        least = engines.TABLE["phone minimums"]
        facts = page.run(PHONE_FACTS, e["texts"], e["targets"], e["picture"], e["main window"], least["text"],
                         least["target"])
        self.assertEqual(facts["small"], [], "texts under the phone's minimum")
        self.assertEqual(facts["narrow"], [], "touch targets under the phone's minimum")
        self.assertGreaterEqual(facts["window"], expected["window height share"], "the screen's height unused")
        if "picture height share" in expected:
            self.assertGreaterEqual(facts["picture"], expected["picture height share"], "the picture's height")
        page.click("about")
        page.wait_for("return document.querySelector(arguments[0]) !== null;", "the About window",
                      e["open dialog"])
        facts = page.run(PHONE_FACTS, e["about texts"], e["about targets"], e["picture"], e["main window"],
                         least["text"], least["target"])
        self.assertEqual(facts["small"], [], "the About window's texts under the phone's minimum")
        self.assertEqual(facts["narrow"], [], "the About window's targets under the phone's minimum")
        page.click("about close")
        page.wait_for("return document.querySelector(arguments[0]) === null;", "the About window to close",
                      e["open dialog"])

    def check_zoom(self, page, shot):
        picture = engines.ELEMENTS["picture"]
        before = page.run(CANVAS_DEVICE, picture)
        self.assertEqual(before["backing"], before["device"], "before the zoom")
        page.zoom()
        try:
            page.wait_for(CANVAS_AT_DEVICE_PIXELS, "the picture at the zoomed page's device pixels", picture)
            after = page.run(CANVAS_DEVICE, picture)
            page.shoot(shot)
        finally:
            page.zoom(back=True)
        self.assertEqual(after["backing"], after["device"], "after the zoom")
        # Where the engine tells the page of the zoom, the picture took more
        # device pixels (WebKitGTK's page zoom keeps the ratio at 1).
        if after["ratio"] * after["pinch"] > before["ratio"] * before["pinch"]:
            self.assertGreater(after["backing"][0], before["backing"][0])
        elif ENGINE != "webkit":
            self.fail(f"{ENGINE} did not tell the page of the zoom: {after}")

    def test_text_windows(self):
        page = engines.launch(ENGINE, engines.TABLE["screens"]["projector-1920x1080"])
        self.addCleanup(page.close)
        page.open(self.url)
        facts = page.run(TEXT_WINDOWS)
        self.assertEqual(facts["ink"], [True] * len(facts["ink"]), "a text without ink")
        self.assertEqual(facts["unlike"], [], f"{facts['count']} pixels unlike the whole text's")


class FolderSentOn(QuietHandler):
    """A school's server that answers the folder's address by sending it on
    to index.html."""

    def do_GET(self):
        address = urllib.parse.urlsplit(self.path)
        if address.path != "/":
            return super().do_GET()
        self.send_response(302)
        self.send_header("Location", "index.html" + (f"?{address.query}" if address.query else ""))
        self.send_header("Content-Length", "0")
        self.end_headers()
        return None


class Serving(unittest.TestCase):
    """Visits again, answered by the page's service worker, on the servers a
    school may have: the page opens at the folder's address and computes."""

    def test_visits_again(self):
        for server_name, handler in [("the folder's address answered with index.html", QuietHandler),
                                     ("the folder's address sent on to index.html", FolderSentOn)]:
            with self.subTest(server_name):
                server = SiteServer(site_dir(), handler)
                self.addCleanup(server.stop)
                url = f"http://127.0.0.1:{server.httpd.server_address[1]}/"
                page = engines.launch(ENGINE, engines.TABLE["screens"]["projector-1920x1080"])
                self.addCleanup(page.close)
                page.open(url)
                if not page.run("return 'serviceWorker' in navigator;"):
                    self.skipTest(f"{ENGINE} has no service workers here")
                page.wait_for("return Boolean(navigator.serviceWorker.controller);", "the service worker to answer")
                case = next(c for c in engines.TABLE["cases"] if c["name"] == "reference results")
                for query in ["", "?scale=1"]:
                    page.open(url + query)
                    self.assertIs(page.run("return Boolean(navigator.serviceWorker.controller);"), True, query)
                    self.assertEqual(page.do_steps(case["steps"]), case["messages"], query)
                    for label, text in case["results"].items():
                        self.assertEqual(page.text(label), text, f"{query} {label}")

    def test_a_new_build_replaces_the_old_one(self):
        # The old build's files were put on the server long ago, so the
        # browser's HTTP cache keeps them for days without asking; the new
        # build changes the page's script and the worker's version.
        folder = pathlib.Path(tempfile.mkdtemp(prefix="vrh-engines-site-"))
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        site = folder / "site"
        shutil.copytree(site_dir(), site)
        long_ago = time.time() - 100 * 86400
        for path in site.rglob("*"):
            os.utime(path, (long_ago, long_ago))
        server = SiteServer(site)
        self.addCleanup(server.stop)
        url = f"http://127.0.0.1:{server.httpd.server_address[1]}/"
        page = engines.launch(ENGINE, engines.TABLE["screens"]["projector-1920x1080"])
        self.addCleanup(page.close)
        page.open(url)
        if not page.run("return 'serviceWorker' in navigator;"):
            self.skipTest(f"{ENGINE} has no service workers here")
        page.wait_for("return Boolean(navigator.serviceWorker.controller);", "the service worker to answer")

        script = site / "app.js"
        script.write_text(script.read_text(encoding="utf-8") + "\nwindow.vrhNewBuild = true;\n", encoding="utf-8")
        worker = site / "sw.js"
        stamped, count = re.subn(r'"[0-9a-f]{16}"', '"0123456789abcdef"', worker.read_text(encoding="utf-8"), count=1)
        self.assertEqual(count, 1, "the worker's version")
        worker.write_text(stamped, encoding="utf-8")
        page.open(url)
        page.wait_for("return caches.keys().then(k => k.join() === 'vrh-0123456789abcdef');",
                      "the new build's worker to replace the old one")
        page.open(url)
        self.assertIs(page.run("return window.vrhNewBuild === true;"), True, "the page is still the old build's")


for _name in engines.TABLE["screens"]:
    setattr(EngineCases, f"test_{file_name(_name).replace('-', '_')}",
            lambda self, name=_name: self.run_cases_on(name))


if __name__ == "__main__":
    unittest.main()
