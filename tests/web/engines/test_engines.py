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
import struct
import sys
import unittest

import engines

sys.path.insert(0, str(engines.HERE.parent))
from page_driver import SiteServer, desktop_picture, site_dir  # noqa: E402

ENGINE = os.environ.get("VRH_ENGINE", "chromium")
ARTEFACTS = pathlib.Path(os.environ.get("VRH_ARTEFACTS", "build/engines-artefacts")) / ENGINE
PICTURE = engines.TABLE["picture"]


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
    width, height = PICTURE["width"], PICTURE["height"]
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


class EngineCases(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer(site_dir())
        cls.addClassCleanup(cls.server.stop)
        cls.url = f"http://127.0.0.1:{cls.server.httpd.server_address[1]}/"
        ARTEFACTS.mkdir(parents=True, exist_ok=True)

    def run_cases_on(self, screen_name):
        screen = engines.TABLE["screens"][screen_name]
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
                page.open(self.url)
                messages = page.do_steps(case["steps"])
                shot = ARTEFACTS / f"{file_name(screen_name)}--{file_name(case['name'])}.png"
                page.shoot(shot)
                # The whole screen, in device pixels.
                self.assertEqual(png_size(shot), (screen["width"] * screen["scale"],
                                                  screen["height"] * screen["scale"]))
                desktop, rgb = desktop_picture(case["steps"])
                self.assertEqual(messages, case["messages"])
                self.assertEqual(messages, desktop["messages"])
                for label, text in case.get("results", {}).items():
                    self.assertEqual(page.text(label), text, label)
                self.assertEqual((page.text("t_v"), page.text("h_max")), (desktop["t_v"], desktop["h_max"]))
                if case.get("same picture as the desktop"):
                    self.assertIsNotNone(rgb)
                    unlike = pixels_unlike_the_desktop(page.picture(), rgb, desktop["boxes"])
                    self.assertEqual(unlike[:10], [], f"{len(unlike)} picture pixels differ")


for _name in engines.TABLE["screens"]:
    setattr(EngineCases, f"test_{file_name(_name).replace('-', '_')}",
            lambda self, name=_name: self.run_cases_on(name))


if __name__ == "__main__":
    unittest.main()
