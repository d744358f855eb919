# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
"""The view "Pro projektor" in one browser engine (VRH_ENGINE), over http from
127.0.0.1: the menu "Zobrazení" opens by click and by keyboard, its checkable
item redraws the curves shown in the projector's colours (the third orange,
not yellow) and back, the browser's storage keeps the choice across a
reload, a link's "p=1" turns it on, and so does the system's high contrast
(forced colours, more contrast) where the engine can be given one. Leaves
VRH_ARTEFACTS/<engine>/projector-menu.png (the menu open), projector-view.png
and projector-view-<media feature>.png.

Run by run_engine_tests.sh with VRH_SITE, VRH_ENGINE and VRH_ARTEFACTS set."""

import os
import pathlib
import sys
import unittest

import engines

sys.path.insert(0, str(engines.HERE.parent))
from page_driver import SiteServer, site_dir  # noqa: E402

ENGINE = os.environ.get("VRH_ENGINE", "chromium")
ARTEFACTS = pathlib.Path(os.environ.get("VRH_ARTEFACTS", "build/engines-artefacts")) / ENGINE
SCREEN = engines.TABLE["screens"]["projector-1920x1080"]
E = engines.ELEMENTS

# The third curve of a lesson (counter 4, after "Nové zadání" each): the usual
# yellow, the projector's orange (plot/curve_colors.h).
YELLOW = (0xff, 0xff, 0x00)
ORANGE = (0xc0, 0x50, 0x00)
THREE_CURVES = ["k=0.008", "draw", "new", "k=0", "draw", "new", "k=0.1", "draw"]

STATE = """
const item = document.querySelector(arguments[0]), menu = document.querySelector(arguments[1]);
let stored = null;
try { stored = localStorage.getItem('vrh.projector'); } catch (e) {}
return {checked: item.getAttribute('aria-checked'), open: !menu.hidden, focus: document.activeElement.id,
        expanded: document.querySelector(arguments[2]).getAttribute('aria-expanded'), stored,
        hash: location.hash, words: document.querySelector(arguments[3]).getAttribute('aria-description')};"""


def colours(picture):
    seen = set()
    for i in range(0, len(picture.rgba), 4):
        seen.add(tuple(picture.rgba[i:i + 3]))
    return seen


class ProjectorView(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer(site_dir())
        cls.addClassCleanup(cls.server.stop)
        cls.url = f"http://127.0.0.1:{cls.server.httpd.server_address[1]}/"
        ARTEFACTS.mkdir(parents=True, exist_ok=True)

    def launch(self, media=None):
        page = engines.launch(ENGINE, SCREEN, media)
        self.addCleanup(page.close)
        return page

    def state(self, page):
        return page.run(STATE, E["projector"], E["view menu items"], E["view menu"], E["picture"])

    def test_menu_redraws_remembers_and_links(self):
        page = self.launch()
        page.open(self.url)
        self.assertEqual(self.state(page)["checked"], "false")
        page.do_steps(THREE_CURVES)
        self.assertIn(YELLOW, colours(page.picture()))

        # A click opens the menu on its item; a click on the item checks it.
        page.click("view menu")
        state = self.state(page)
        self.assertEqual((state["open"], state["expanded"], state["focus"]), (True, "true", "projector-menu-item"))
        page.shoot(ARTEFACTS / "projector-menu.png")
        page.click("projector")
        state = self.state(page)
        self.assertEqual((state["checked"], state["open"], state["stored"]), ("true", False, "1"))
        self.assertEqual(state["focus"], "view-menu")
        seen = colours(page.picture())
        self.assertIn(ORANGE, seen)
        self.assertNotIn(YELLOW, seen)
        self.assertIn("Křivka 3, oranžová", state["words"])
        page.wait_for("return location.hash.endsWith('&p=1');", "the address to record the view")
        self.assertEqual(page.run("return location.hash;"), "#v0=10&k=0.008,0,0.1&p=1")
        page.shoot(ARTEFACTS / "projector-view.png")

        # By keyboard: Down opens the menu on its item, Enter unchecks it;
        # Escape closes a menu back to its item.
        page.press("ArrowDown")
        self.assertEqual(self.state(page)["focus"], "projector-menu-item")
        page.press("Enter")
        state = self.state(page)
        self.assertEqual((state["checked"], state["open"], state["stored"]), ("false", False, "0"))
        seen = colours(page.picture())
        self.assertIn(YELLOW, seen)
        self.assertNotIn(ORANGE, seen)
        self.assertIn("Křivka 3, žlutá", state["words"])
        page.press("ArrowDown")
        page.press("Escape")
        state = self.state(page)
        self.assertEqual((state["open"], state["focus"]), (False, "view-menu"))

        # Remembered across a reload, the link's curves then drawn in it.
        page.click("view menu")
        page.click("projector")
        page.open(self.url + "#v0=10&k=0.008,0,0.1")
        self.assertEqual(self.state(page)["checked"], "true")
        self.assertIn(ORANGE, colours(page.picture()))

    def test_link_turns_it_on(self):
        page = self.launch()
        page.open(self.url + "#v0=10&k=0.008,0,0.1&p=1")
        state = self.state(page)
        self.assertEqual((state["checked"], state["stored"]), ("true", None))
        seen = colours(page.picture())
        self.assertIn(ORANGE, seen)
        self.assertNotIn(YELLOW, seen)
        page.open(self.url + "#p=1")
        self.assertEqual(self.state(page)["checked"], "true")

    def check_media_turn_it_on(self, feature, value):
        page = self.launch([(feature, value)])
        page.open(self.url)
        query = f"({feature}: {value})"
        if not page.run("return matchMedia(arguments[0]).matches;", query):
            self.skipTest(f"{ENGINE} could not be given {query}")
        self.assertEqual(self.state(page)["checked"], "true")
        page.do_steps(THREE_CURVES)
        self.assertIn(ORANGE, colours(page.picture()))
        page.shoot(ARTEFACTS / f"projector-view-{feature}.png")
        # The pupil's own choice wins over the system's.
        page.click("view menu")
        page.click("projector")
        page.open(self.url)
        self.assertEqual(self.state(page)["checked"], "false")

    def test_forced_colours_turn_it_on(self):
        self.check_media_turn_it_on("forced-colors", "active")

    def test_more_contrast_turns_it_on(self):
        self.check_media_turn_it_on("prefers-contrast", "more")


if __name__ == "__main__":
    unittest.main()
