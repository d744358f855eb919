# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
"""The page's languages in headless Chromium: Czech until one is chosen,
lang=CODE in the link shows that language (its texts, <html lang>, the
picture's description) beside the link's curves, the "Jazyk" menu switches
at once with the curves kept and is remembered in local storage, a language
is loaded only when asked, and each language, its dialogs too, fits a
projector and a phone held upright and sideways (screenshots in
build/web/artefacts/chromium).

Run by run_web_tests.sh with VRH_SITE set; the languages are the site's
lang-CODE.js files."""

import unittest

from page_driver import Browser, site_dir
from test_page import artefacts_dir, file_url

LANGUAGES = sorted(p.stem[len("lang-"):] for p in site_dir().glob("lang-*.js"))
CURVES = "v0=10&k=0.008,0,0.1"
SCREENS = [("projector", 1920, 1080, 1, False), ("phone-portrait", 390, 844, 3, True),
           ("phone-landscape", 844, 390, 3, True)]
# Everything of the main window that must be on the screen.
ON_SCREEN = "#main-window, #main-window .menu-bar > *, #main-window .client > *"


def state(page):
    return page.js(
        "return {lang: document.documentElement.lang, draw: document.getElementById('draw-button').textContent,"
        " menu: document.getElementById('language-menu-item').textContent, hash: location.hash,"
        " description: document.getElementById('picture').getAttribute('aria-description'),"
        " loaded: [...document.scripts].map(s => s.getAttribute('src')).filter(s => s && s.startsWith('lang-')),"
        " stored: localStorage.getItem('vrh-language')};")


class Languages(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = Browser()
        cls.addClassCleanup(cls.browser.quit)

    def setUp(self):
        self.page = self.browser
        self.page.open(file_url(""))
        self.page.js("localStorage.clear();")

    def open(self, link=""):
        # A link that differs only after "#" would not load the page again.
        self.page.open("about:blank", wait=False)
        self.page.open(file_url("") + link)

    def test_czech_until_chosen_and_nothing_loaded(self):
        self.open("#" + CURVES)
        now = state(self.page)
        self.assertEqual(now["lang"], "cs")
        self.assertEqual(now["draw"], "Kreslení")
        self.assertEqual(now["menu"], "Jazyk")
        self.assertEqual(now["loaded"], [])
        self.assertTrue(now["description"].startswith("Křivka 1, černá: v0 = 10, k = 0.008;"))
        names = self.page.js("return [...document.querySelectorAll('#language-menu [data-language]')]"
                             ".map(e => [e.dataset.language, e.lang, e.textContent]);")
        self.assertEqual([n[2] for n in names], ["Čeština", "English", "Slovenčina", "Українська", "Deutsch", "Polski"])
        self.assertTrue(all(code == lang for code, lang, _ in names))

    def test_lang_in_the_link_shows_each_language_with_its_curves(self):
        if not LANGUAGES:
            self.skipTest("the site has no languages (po/ has no catalogue)")
        for code in LANGUAGES:
            with self.subTest(code):
                self.open(f"#lang={code}&{CURVES}")
                now = state(self.page)
                self.assertEqual(now["lang"], code)
                self.assertNotEqual(now["draw"], "Kreslení")
                self.assertEqual(now["loaded"], [f"lang-{code}.js"])
                # Three curves, told in the language, numbers with a point.
                self.assertEqual(now["description"].count("0.008"), 1)
                self.assertIn("4.98", now["description"])
                self.assertNotIn("Křivka", now["description"])
                self.assertTrue(now["hash"].startswith(f"#lang={code}&v0=10&k=0.008,0,0.1"))
                # The link alone does not choose for the next visit.
                self.assertIsNone(now["stored"])
        self.open("#lang=xx&" + CURVES)
        czech = state(self.page)
        self.assertEqual(czech["lang"], "cs")
        self.assertTrue(czech["description"].startswith("Křivka 1, černá"))

    def test_menu_switches_at_once_keeps_the_curves_and_is_remembered(self):
        if not LANGUAGES:
            self.skipTest("the site has no languages (po/ has no catalogue)")
        code = "uk" if "uk" in LANGUAGES else LANGUAGES[0]
        self.open("#" + CURVES)
        before = self.page.picture_rgba()
        self.page.element("language-menu-item").click()
        self.page.js("document.querySelector(`#language-menu [data-language='${arguments[0]}']`).click();", code)
        self.page.wait_for(f"return document.documentElement.lang === '{code}'", what=f"the page in {code}")
        now = state(self.page)
        self.assertEqual(now["stored"], code)
        self.assertEqual(len(now["description"].split(". ")), 3)
        self.assertEqual(self.page.js("return document.getElementById('v0-field').value;"), "10")
        self.assertEqual(self.page.js("return document.getElementById('time-to-top-result').textContent;"), "1.02")
        # The picture is drawn again: its frame's labels in the language.
        self.assertNotEqual(self.page.picture_rgba(), before)
        # Remembered: the next visit, without lang=, is in it.
        self.open()
        self.assertEqual(state(self.page)["lang"], code)
        # Czech again from the menu.
        self.page.element("language-menu-item").click()
        self.page.js("document.querySelector(\"#language-menu [data-language='cs']\").click();")
        self.page.wait_for("return document.documentElement.lang === 'cs'", what="the page in Czech")
        self.assertEqual(state(self.page)["draw"], "Kreslení")
        self.assertEqual(state(self.page)["stored"], "cs")

    def test_each_language_fits_a_projector_and_a_phone(self):
        for code in ["cs"] + LANGUAGES:
            for name, width, height, ratio, touch in SCREENS:
                with self.subTest(f"{code} {name}"):
                    self.page.emulate(width, height, ratio, touch)
                    self.open(f"#lang={code}&{CURVES}")
                    self.page.driver.save_screenshot(str(artefacts_dir() / f"language-{code}-{name}.png"))
                    view = self.page.js("return [document.documentElement.scrollWidth,"
                                        " document.documentElement.scrollHeight];")
                    self.assertLessEqual(view[0], width, "scrolls sideways")
                    self.assertLessEqual(view[1], height, "scrolls down")
                    # Every control on the screen, and no text wider than
                    # its control or running into the next.
                    faults = self.page.js(
                        "const all = [...document.querySelectorAll(arguments[0])];"
                        "const faults = [];"
                        "for (const e of all) { const b = e.getBoundingClientRect();"
                        "  if (b.left < -0.5 || b.top < -0.5 || b.right > innerWidth + 0.5 ||"
                        "      b.bottom > innerHeight + 0.5) faults.push('outside ' + e.id);"
                        "  if (e.scrollWidth > e.clientWidth + 1 && getComputedStyle(e).overflow !== 'visible')"
                        "    faults.push('clipped ' + e.id); }"
                        "const labels = all.filter(e => e.classList.contains('label'));"
                        "for (const l of labels) { const a = l.getBoundingClientRect();"
                        "  for (const o of all) { if (o === l || o.id === 'main-window' || !o.id) continue;"
                        "    const b = o.getBoundingClientRect();"
                        "    if (a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 &&"
                        "        b.top < a.bottom - 0.5) faults.push(l.id + ' over ' + o.id); } }"
                        "for (const b of document.querySelectorAll('#main-window .client button')) {"
                        "  if (b.scrollWidth > b.clientWidth + 1) faults.push('button ' + b.id); }"
                        "return faults;", ON_SCREEN)
                    self.assertEqual(faults, [])
        self.page.emulate(1000, 800, 1, False)

    def test_each_languages_dialogs_fit_a_projector_and_a_phone(self):
        # Each box the page shows, as a pupil brings it up: the inputs, then
        # "Kreslení" (or "Konec"), and the button that closes it.
        boxes = [("bad v0", "", "0.008", "draw-button", "message-ok"),
                 ("bad k", "10", "x", "draw-button", "message-ok"),
                 ("invalid operation", "0", "0.008", "draw-button", "message-ok"),
                 ("overflow", "1e2466", "0.008", "draw-button", "message-ok"),
                 ("quit", "10", "0.008", "quit-button", "confirm-no")]
        for code in ["cs"] + LANGUAGES:
            for name, width, height, ratio, touch in SCREENS:
                self.page.emulate(width, height, ratio, touch)
                self.open(f"#lang={code}")
                for box, v0, k, opener, closer in boxes:
                    with self.subTest(f"{code} {name} {box}"):
                        self.page.set_field("v0-field", v0)
                        self.page.set_field("k-field", k)
                        self.page.element(opener).click()
                        self.page.wait_for("return !!document.querySelector('dialog[open]')", what="the box")
                        # The box on the screen; its title, text and buttons
                        # inside it, none cut or running past its edge.
                        faults = self.page.js(
                            "const d = document.querySelector('dialog[open]'); const db = d.getBoundingClientRect();"
                            "const faults = [];"
                            "if (db.left < -0.5 || db.top < -0.5 || db.right > innerWidth + 0.5 ||"
                            "    db.bottom > innerHeight + 0.5) faults.push('box outside the screen');"
                            "for (const e of d.querySelectorAll('.title-bar, p, button')) {"
                            "  const b = e.getBoundingClientRect();"
                            "  if (b.left < db.left - 0.5 || b.top < db.top - 0.5 || b.right > db.right + 0.5 ||"
                            "      b.bottom > db.bottom + 0.5) faults.push('outside the box: ' + e.id);"
                            "  if (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)"
                            "    faults.push('cut: ' + e.id + ' ' + JSON.stringify(e.textContent)); }"
                            "return faults;")
                        if faults:
                            self.page.driver.save_screenshot(
                                str(artefacts_dir() / f"language-{code}-{name}-{box.replace(' ', '-')}.png"))
                        self.assertEqual(faults, [])
                        self.page.element(closer).click()
                        self.page.wait_for("return !document.querySelector('dialog[open]')", what="the box to close")
        self.page.emulate(1000, 800, 1, False)


if __name__ == "__main__":
    unittest.main()
