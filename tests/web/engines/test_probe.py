# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
"""The probe, the context menu and the link on the page, in one browser engine
(VRH_ENGINE): a mouse hovering and a finger dragging over the picture show
the readout of the step they are nearest, the arrow keys move it, the marker
goes without a trace, the menu's data download is vrh-data's output (tool
VRH_DATA_TOOL), its workbook the one tests/write_workbook (VRH_WRITE_WORKBOOK)
writes for the same curves and real spreadsheets read as numbers, and its
picture the picture as shown, the address records the
curves and a link draws them again, as the desktop draws the same steps,
and a hostile link changes nothing.

Run by run_engine_tests.sh with VRH_SITE, VRH_DESKTOP_PICTURE, VRH_ENGINE
and VRH_ARTEFACTS set."""

import os
import subprocess
import sys
import unittest

import engines
from test_engines import ARTEFACTS, ENGINE, pixels_unlike_the_desktop

sys.path.insert(0, str(engines.HERE.parent))
from page_driver import SiteServer, desktop_picture, picture_size, site_dir  # noqa: E402

SCREEN = engines.TABLE["screens"]["projector-1920x1080"]
GREEN_TOP = "Křivka 2, zelená: t = 1.00 s, h = 4.98 m, v = 0.01 m/s"
TWO_CURVES = ["draw", "new", "k=0", "draw"]
EMPTY = "Obrázek je prázdný."

# A pointer event on the canvas at picture position (x, y).
POINTER = """
const [kind, type, x, y, buttons, width, height] = arguments;
const c = document.querySelector('#picture'); const b = c.getBoundingClientRect();
c.dispatchEvent(new PointerEvent(type, {bubbles: true, cancelable: true, pointerId: kind === 'mouse' ? 1 : 2,
  pointerType: kind, isPrimary: true, buttons, clientX: b.left + x * b.width / width,
  clientY: b.top + y * b.height / height}));
return true;"""

READOUT = """
const r = document.querySelector('#probe-readout');
return r && !r.hidden ? [r.textContent, r.getAttribute('role'), r.getAttribute('aria-live')] : null;"""

KEY = """
const [key, ctrl] = arguments; const c = document.querySelector('#picture'); c.focus();
c.dispatchEvent(new KeyboardEvent('keydown', {key, ctrlKey: ctrl, bubbles: true, cancelable: true}));
return document.activeElement === c;"""

# The object URLs the page makes, kept; then the menu opened on the picture
# and an item chosen; then what the item handed to the browser.
CATCH_DOWNLOADS = """
window.vrhTestBlobs = [];
const make = URL.createObjectURL.bind(URL);
URL.createObjectURL = (blob) => { window.vrhTestBlobs.push(blob); return make(blob); };
HTMLAnchorElement.prototype.click = function () {
  window.vrhTestNames = (window.vrhTestNames || []).concat(this.download);
};
return true;"""

OPEN_MENU = """
const c = document.querySelector('#picture'); const b = c.getBoundingClientRect();
c.dispatchEvent(new MouseEvent('contextmenu', {bubbles: true, cancelable: true, button: 2,
  clientX: b.left + 50, clientY: b.top + 50}));
const m = document.querySelector('#picture-menu');
return m.hidden ? null : [...m.querySelectorAll('[role=menuitem]')].map(i => [i.textContent, !i.disabled]);"""

CHOOSE = """
const m = document.querySelector('#picture-menu');
[...m.querySelectorAll('[role=menuitem]')][arguments[0]].click();
return m.hidden;"""

BLOB_TEXT = """
const blobs = window.vrhTestBlobs;
if (!blobs.length) return null;
return blobs[blobs.length - 1].arrayBuffer().then(b => Array.from(new Uint8Array(b)));"""

# The last PNG handed out, decoded, against the canvas's pixels: its size and
# the number of pixels that differ.
PNG_AGAINST_CANVAS = """
const blobs = window.vrhTestBlobs; const blob = blobs[blobs.length - 1];
const c = document.querySelector('#picture');
const shown = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
return createImageBitmap(blob).then(image => {
  const s = document.createElement('canvas'); s.width = image.width; s.height = image.height;
  const g = s.getContext('2d'); g.drawImage(image, 0, 0);
  const d = g.getImageData(0, 0, s.width, s.height).data;
  let differ = 0;
  if (s.width === c.width && s.height === c.height) for (let i = 0; i < d.length; i += 4)
    if (d[i] !== shown[i] || d[i + 1] !== shown[i + 1] || d[i + 2] !== shown[i + 2]) differ++;
  return [blob.type, image.width, image.height, c.width, c.height, differ];
});"""

# Every putImageData from here on, as the pixels it puts, per canvas.
COUNT_PUTS = """
window.vrhTestPuts = {};
const put = CanvasRenderingContext2D.prototype.putImageData;
CanvasRenderingContext2D.prototype.putImageData = function (image, x, y, ...dirty) {
  const area = dirty.length === 4 ? dirty[2] * dirty[3] : image.width * image.height;
  (window.vrhTestPuts[this.canvas.id] = window.vrhTestPuts[this.canvas.id] || []).push(area);
  return put.call(this, image, x, y, ...dirty);
};
return true;"""

# The picture's description for a screen reader, its sentences one after another.
DESCRIPTION = "return document.querySelector('#picture').getAttribute('aria-description');"


def data_output(v0, k):
    run = subprocess.run([os.environ["VRH_DATA_TOOL"], v0, k], capture_output=True, text=True)
    return run.stdout + run.stderr


class ProbeOnThePage(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer(site_dir())
        cls.addClassCleanup(cls.server.stop)
        cls.url = f"http://127.0.0.1:{cls.server.httpd.server_address[1]}/"
        cls.page = engines.launch(ENGINE, SCREEN)
        cls.addClassCleanup(cls.page.close)
        cls.visits = 0
        ARTEFACTS.mkdir(parents=True, exist_ok=True)

    def open(self, hash_part="", query=""):
        # A query of its own each time: a new document, not a jump within one.
        type(self).visits += 1
        self.page.open(f"{self.url}?visit={self.visits}{query}{hash_part}")

    def readout(self):
        return self.page.run(READOUT)

    def test_hover_and_touch_drag_show_the_readout(self):
        self.open()
        self.page.do_steps(TWO_CURVES)
        before = self.page.picture()
        self.assertIsNone(self.readout())
        self.page.run(POINTER, "mouse", "pointermove", 258.5, 12, 0, *picture_size())
        self.page.wait_for("return arguments[0] === (document.querySelector('#probe-readout') || {}).textContent;",
                           "the readout", GREEN_TOP)
        self.assertEqual(self.readout(), [GREEN_TOP, "status", "polite"])
        # The marker lies on the overlay's canvas, of the picture's device
        # size, never in the picture.
        self.assertEqual(self.page.picture().rgba, before.rgba, "the marker went into the picture")
        overlay = self.page.overlay()
        self.assertEqual((overlay.width, overlay.height), (before.width, before.height))
        self.assertEqual(*self.page.run(
            "return ['#picture', '#picture-overlay'].map(s => {"
            " const b = document.querySelector(s).getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; });"),
            "the overlay is not where the picture is")
        self.assertTrue(any(overlay.rgba[3::4]), "no marker on the overlay")
        self.page.shoot(ARTEFACTS / "probe--hover.png")
        self.page.run(POINTER, "mouse", "pointerleave", 600, 200, 0, *picture_size())
        self.assertIsNone(self.readout())
        self.assertFalse(any(self.page.overlay().rgba[3::4]), "the marker stayed on the overlay")
        self.assertEqual(self.page.picture().rgba, before.rgba, "the picture is not as before")

        # A finger touches the black curve's start and drags to the green top.
        self.page.run(POINTER, "touch", "pointerdown", 41, 378, 1, *picture_size())
        self.assertIsNotNone(self.readout())
        self.page.run(POINTER, "touch", "pointermove", 258.5, 12, 1, *picture_size())
        self.assertEqual(self.readout()[0], GREEN_TOP)
        self.page.run(POINTER, "touch", "pointerup", 258.5, 12, 0, *picture_size())
        self.page.run(POINTER, "touch", "pointerleave", 258.5, 12, 0, *picture_size())
        self.assertIsNone(self.readout())
        self.assertEqual(self.page.picture().rgba, before.rgba)

    def test_a_moving_marker_uploads_only_its_damage(self):
        self.open()
        self.page.do_steps(TWO_CURVES)
        self.page.run(COUNT_PUTS)
        for x in range(60, 400, 20):
            self.page.run(POINTER, "mouse", "pointermove", x, 200, 0, *picture_size())
        puts = self.page.run("return window.vrhTestPuts;")
        self.assertEqual(puts.get("picture", []), [], "the picture's canvas was put again")
        overlay = puts.get("picture-overlay", [])
        self.assertGreater(len(overlay), 5, "the marker did not move on the overlay")
        width, height = self.page.run("const c = document.querySelector('#picture-overlay');"
                                      "return [c.width, c.height];")
        self.assertLess(max(overlay), width * height / 20, "a marker's move put more than its box")

    def test_arrow_keys_move_along_the_steps(self):
        self.open()
        self.page.do_steps(TWO_CURVES)
        steps = [("ArrowRight", False, "Křivka 2, zelená: t = 0.00 s, h = 0.00 m, v = 10.00 m/s"),
                 ("ArrowLeft", True, GREEN_TOP),
                 ("ArrowRight", True, "Křivka 2, zelená: t = 2.00 s, h = -0.02 m, v = -9.98 m/s"),
                 ("ArrowUp", False, "Křivka 1, černá: t = 1.63 s, h = -0.01 m, v = -9.91 m/s")]
        for key, ctrl, shown in steps:
            self.assertTrue(self.page.run(KEY, key, ctrl), "the picture takes the focus")
            self.assertEqual(self.readout()[0], shown, key)
        # The keys stay with the picture.
        self.assertEqual(self.page.run("return document.querySelector('#k-field').value;"), "0")

    def test_menu_downloads(self):
        self.open()
        self.page.run(CATCH_DOWNLOADS)
        items = self.page.run(OPEN_MENU)
        # (The flight's and the sound's plain items after them; "Zpomaleně"
        # is a checkbox item, test_flight.py.)
        self.assertEqual([text for text, _ in items], ["Uložit data (CSV)…", "Uložit tabulku (XLSX)…",
                                                       "Uložit obrázek (PNG)…", "Kopírovat obrázek", "Kopírovat data",
                                                       "Kopírovat odkaz", "Přehrát let", "Poslechnout křivku"])
        self.assertEqual([enabled for _, enabled in items[:3]], [False, False, False], "nothing to save yet")
        self.assertTrue(self.page.run(
            "const m = document.querySelector('#picture-menu');"
            "m.dispatchEvent(new KeyboardEvent('keydown', {key: 'Escape', bubbles: true})); return m.hidden;"))

        self.page.do_steps(TWO_CURVES)
        self.page.run(POINTER, "mouse", "pointermove", 258.5, 12, 0, *picture_size())
        items = self.page.run(OPEN_MENU)
        self.assertEqual([enabled for _, enabled in items[:3]], [True, True, True])
        self.assertTrue(self.page.run(CHOOSE, 0))
        self.page.wait_for("return window.vrhTestBlobs.length === 1;", "the data's download")
        expected = ("\ufeff\"Křivka 1, černá: v0 = 10, k = 0.008\"\n" + data_output("10", "0.008") +
                    "\n\"Křivka 2, zelená: v0 = 10, k = 0\"\n" + data_output("10", "0"))
        self.assertEqual(bytes(self.page.run(BLOB_TEXT)).decode("utf-8"), expected)
        self.assertEqual(self.page.run("return window.vrhTestNames;"), ["vrh.csv"])

        # The workbook: the desktop's very bytes for the same curves, which
        # LibreOffice (Czech and English) and openpyxl read as numbers.
        self.page.run(OPEN_MENU)
        self.assertTrue(self.page.run(CHOOSE, 1))
        self.page.wait_for("return window.vrhTestBlobs.length === 2;", "the workbook's download")
        self.assertEqual(self.page.run("return window.vrhTestNames;"), ["vrh.csv", "vrh.xlsx"])
        self.assertEqual(self.page.run("return window.vrhTestBlobs[1].type;"),
                         "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")
        workbook = bytes(self.page.run(BLOB_TEXT))
        saved = ARTEFACTS / "vrh.xlsx"
        saved.write_bytes(workbook)
        desktop = ARTEFACTS / "vrh-desktop.xlsx"
        subprocess.run([os.environ["VRH_WRITE_WORKBOOK"], "--colours", "0,2", str(desktop), "10", "0.008", "10", "0"],
                       check=True)
        self.assertEqual(workbook, desktop.read_bytes(), "the page's workbook is not the desktop's")
        check = subprocess.run([str(engines.HERE.parent.parent / "workbook" / "check_workbook.py"),
                                "--vrh-data", os.environ["VRH_DATA_TOOL"], "--libreoffice", "cs_CZ.UTF-8",
                                "--libreoffice", "en_US.UTF-8", str(saved), "10", "0.008", "10", "0"],
                               capture_output=True, text=True)
        self.assertEqual(check.returncode, 0, check.stdout + check.stderr)

        # The picture as shown, without the marker that is over it.
        self.page.run(POINTER, "mouse", "pointerleave", 600, 200, 0, *picture_size())
        self.page.run(OPEN_MENU)
        self.assertTrue(self.page.run(CHOOSE, 2))
        self.page.wait_for("return window.vrhTestNames.length === 3;", "the picture's download")
        kind, width, height, canvas_width, canvas_height, differ = self.page.run(PNG_AGAINST_CANVAS)
        self.assertEqual((kind, width, height), ("image/png", canvas_width, canvas_height))
        self.assertEqual(differ, 0)

    def test_the_address_records_the_curves(self):
        self.open()
        # (The address follows once the drawing's frame is painted.)
        self.page.do_steps(TWO_CURVES + ["new", "k=0.1", "draw"])
        self.page.wait_for("return location.hash === '#v0=10&k=0.008,0,0.1';", "the three curves' link")
        self.page.do_steps(["erase"])
        self.page.wait_for("return location.hash === '';", "the address without a link")

    def test_a_link_draws_its_curves(self):
        steps = TWO_CURVES + ["new", "k=0.1", "draw"]
        # At the desktop's size, one device pixel per picture pixel.
        self.open("#v0=10&k=0.008,0,0.1", "&scale=1")
        self.assertEqual(self.page.run(DESCRIPTION).count("Křivka "), 3)
        self.assertIsNone(self.page.dialog())
        self.assertEqual((self.page.text("t_v"), self.page.text("h_max")), ("1.02", "5.10"))
        self.page.shoot(ARTEFACTS / "probe--link.png")
        desktop, rgb = desktop_picture(steps)
        unlike = pixels_unlike_the_desktop(self.page.picture(), rgb, desktop["boxes"])
        self.assertEqual(unlike[:10], [], f"{len(unlike)} picture pixels differ")

    def test_a_value_that_is_no_number_gets_the_typed_message(self):
        self.open("#v0=10&k=0.008,%3Cimg%20src=x%20onerror=alert(1)%3E")
        dialog = self.page.dialog()
        self.assertEqual(dialog["text"], "Chybně zadaný údaj k")
        self.page.answer("OK")
        self.assertEqual(self.page.run(DESCRIPTION), EMPTY)
        self.assertEqual(self.page.run("return document.querySelector('#k-field').value;"),
                         "<img src=x onerror=alert(1)>")
        self.assertEqual(self.page.run("return document.querySelectorAll('img').length;"), 0)

    def test_hostile_links_change_nothing(self):
        hostile = ["#" + "v0=10&k=" + "1" * 5000, "#v0=10&k=0" + ",0" * 60, "#v0=10&k=0&c=99999", "#%",
                   "#v0=10&k=0%0A", "#javascript:alert(1)", "#v0=10&k=0&v0=20", "#v0=10&k=0&c=4,2",
                   "#<script>alert(1)</script>"]
        for link in hostile:
            with self.subTest(link[:40]):
                self.open(link)
                self.assertIsNone(self.page.dialog())
                self.assertEqual(self.page.run(DESCRIPTION), EMPTY)
                self.assertEqual(self.page.run("return [document.querySelector('#v0-field').value, "
                                               "document.querySelector('#k-field').value];"), ["10", "0.008"])
                self.assertEqual((self.page.text("t_v"), self.page.text("h_max")), ("", ""))


if __name__ == "__main__":
    unittest.main()
