# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
"""The flight and the curve's sound on the page, in one browser engine
(VRH_ENGINE): Space on the focused picture plays the newest curve with its
two balls on the overlay's canvas and the readout beside the ball, which a
screen reader is not told; the start and the landing are announced; Escape
leaves the picture as it was and the overlay clear; the menu offers the
flight and the sound; H hands Web Audio the curve's samples (about 3 s of
stereo, whatever the flight); a play asked for runs under
prefers-reduced-motion too.

Run by run_engine_tests.sh with VRH_SITE, VRH_ENGINE and VRH_ARTEFACTS set."""

import sys
import time
import unittest

import engines
from test_engines import ARTEFACTS, ENGINE

sys.path.insert(0, str(engines.HERE.parent))
from page_driver import SiteServer, site_dir  # noqa: E402

SCREEN = engines.TABLE["screens"]["projector-1920x1080"]
TWO_CURVES = ["draw", "new", "k=0", "draw"]
START = "Přehrávání letu: Křivka 2, zelená."
LANDING = "Dopad v čase 2.00 s."
STOPPED = "Přehrávání letu zastaveno."

KEY = """
const [key] = arguments; const c = document.querySelector('#picture'); c.focus();
c.dispatchEvent(new KeyboardEvent('keydown', {key, bubbles: true, cancelable: true}));
return document.activeElement === c;"""

# Every text the polite region is given from here on, and every sound handed
# to Web Audio (channels, frames, rate).
WATCH = """
window.vrhTestSaid = [];
new MutationObserver(() => {
  const t = document.querySelector('#announcement').textContent.trim();
  if (t && window.vrhTestSaid[window.vrhTestSaid.length - 1] !== t) window.vrhTestSaid.push(t);
}).observe(document.querySelector('#announcement'), {childList: true, subtree: true, characterData: true});
window.vrhTestSounds = [];
const Source = window.AudioBufferSourceNode;
if (Source) {
  const start = Source.prototype.start;
  Source.prototype.start = function (...rest) {
    const b = this.buffer;
    let peak = 0;
    const d = b.getChannelData(0);
    for (let i = 0; i < d.length; i += 7) peak = Math.max(peak, Math.abs(d[i]));
    window.vrhTestSounds.push([b.numberOfChannels, b.length, b.sampleRate, peak]);
    return start.apply(this, rest);
  };
}
return true;"""

READOUT = """
const r = document.querySelector('#probe-readout');
return r && !r.hidden ? [r.textContent, r.getAttribute('aria-live')] : null;"""

MENU = """
const c = document.querySelector('#picture'); const b = c.getBoundingClientRect();
c.dispatchEvent(new MouseEvent('contextmenu', {bubbles: true, cancelable: true, button: 2,
  clientX: b.left + 50, clientY: b.top + 50}));
const m = document.querySelector('#picture-menu');
const items = [...m.querySelectorAll('[role=menuitem], [role=menuitemcheckbox]')].map(
  i => [i.textContent, i.getAttribute('role'), !i.disabled]);
m.dispatchEvent(new KeyboardEvent('keydown', {key: 'Escape', bubbles: true}));
return items;"""


class FlightOnThePage(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer(site_dir())
        cls.addClassCleanup(cls.server.stop)
        cls.url = f"http://127.0.0.1:{cls.server.httpd.server_address[1]}/"
        cls.page = engines.launch(ENGINE, SCREEN)
        cls.addClassCleanup(cls.page.close)
        cls.visits = 0
        ARTEFACTS.mkdir(parents=True, exist_ok=True)

    def open(self):
        type(self).visits += 1
        self.page.open(f"{self.url}?visit={self.visits}")
        self.page.do_steps(TWO_CURVES)
        self.page.run(WATCH)

    def said(self):
        return self.page.run("return window.vrhTestSaid;")

    def test_space_plays_and_escape_leaves_the_picture_as_it_was(self):
        self.open()
        before = self.page.picture()
        self.assertTrue(self.page.run(KEY, " "))
        self.page.wait_for("return (document.querySelector('#probe-readout') || {}).textContent"
                           " === 'Křivka 2, zelená: t = 0.00 s, h = 0.00 m, v = 10.00 m/s' ||"
                           " /t = 0\\.[1-9]/.test((document.querySelector('#probe-readout') || {}).textContent);",
                           "the ball's readout")
        time.sleep(0.7)
        text, live = self.page.run(READOUT)
        self.assertTrue(text.startswith("Křivka 2, zelená: t = "), text)
        self.assertEqual(live, "off", "a frame's readout would be spoken")
        overlay = self.page.overlay()
        self.assertEqual((overlay.width, overlay.height), (before.width, before.height))
        # The body beside the height axis: opaque pixels left of column 40.
        axis = overlay.width * 40 // 585
        self.assertTrue(any(overlay.rgba[(y * overlay.width + x) * 4 + 3]
                            for y in range(overlay.height) for x in range(0, axis - 2, 2)),
                        "no body beside the height axis")
        self.page.shoot(ARTEFACTS / "flight--playing.png")
        self.assertEqual(self.page.picture().rgba, before.rgba, "a ball went into the picture")
        self.page.wait_for(f"return window.vrhTestSaid.includes({LANDING!r});", "the landing announced")
        self.assertEqual(self.said()[:2], [START, LANDING])
        self.page.run(KEY, "Escape")
        self.page.wait_for(f"return window.vrhTestSaid.includes({STOPPED!r});", "the stop announced")
        self.assertIsNone(self.page.run(READOUT))
        self.assertFalse(any(self.page.overlay().rgba[3::4]), "a ball stayed on the overlay")
        self.assertEqual(self.page.picture().rgba, before.rgba, "the picture is not as before")

    def test_paused_arrows_step_the_ball(self):
        self.open()
        self.page.run(KEY, " ")
        time.sleep(0.5)
        self.page.run(KEY, " ")
        first = self.page.run(READOUT)[0]
        time.sleep(0.3)
        self.assertEqual(self.page.run(READOUT)[0], first, "paused, the ball moved on")
        self.page.run(KEY, "ArrowRight")
        self.assertNotEqual(self.page.run(READOUT)[0], first)
        self.page.run(KEY, "ArrowLeft")
        self.assertEqual(self.page.run(READOUT)[0], first)
        self.page.run(KEY, "Escape")

    def test_menu_offers_the_flight_and_the_sound(self):
        self.open()
        items = self.page.run(MENU)
        self.assertEqual(items[-3:], [["Přehrát let", "menuitem", True], ["Zpomaleně", "menuitemcheckbox", True],
                                      ["Poslechnout křivku", "menuitem", True]])

    def test_h_hands_web_audio_the_curves_sound(self):
        self.open()
        self.assertEqual(self.page.run("return window.vrhTestSounds;"), [], "a sound nobody asked for")
        self.page.run(KEY, "h")
        self.page.wait_for("return window.vrhTestSounds.length === 1;", "the curve's sound")
        channels, frames, rate, peak = self.page.run("return window.vrhTestSounds[0];")
        self.assertEqual((channels, frames, rate), (2, int(3.3 * 44100), 44100))
        self.assertGreater(peak, 0.2)
        # Now the probe's steps sound too.
        self.page.run(KEY, "ArrowRight")
        self.page.wait_for("return window.vrhTestSounds.length === 2;", "a step's blip")
        self.assertEqual(self.page.run("return window.vrhTestSounds[1].slice(0, 3);"), [2, int(0.06 * 44100), 44100])
        self.page.run(KEY, "Escape")


@unittest.skipUnless(ENGINE == "chromium", "the reduced motion is emulated through Chromium's DevTools")
class FlightUnderReducedMotion(unittest.TestCase):

    def test_a_play_asked_for_runs(self):
        server = SiteServer(site_dir())
        self.addCleanup(server.stop)
        page = engines.launch(ENGINE, SCREEN)
        self.addCleanup(page.close)
        page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                    {"features": [{"name": "prefers-reduced-motion", "value": "reduce"}]})
        page.open(f"http://127.0.0.1:{server.httpd.server_address[1]}/?reduced")
        self.assertTrue(page.run("return matchMedia('(prefers-reduced-motion: reduce)').matches;"))
        page.do_steps(TWO_CURVES)
        page.run(KEY, " ")
        time.sleep(0.4)
        first = page.run(READOUT)[0]
        time.sleep(0.4)
        self.assertNotEqual(page.run(READOUT)[0], first, "the ball stood still")
        page.run(KEY, "Escape")


if __name__ == "__main__":
    unittest.main()
