# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
"""The web page in headless Chromium: its numbers and picture against the
desktop's (the same actions run by tests/web/desktop_picture), the fields and
their messages, the error boxes, erasing and new input, the About window, the
confirmation before the end, leaving the page, the page over http (offline
too) and from a folder, and a screen of a higher density and one whose
density changes.

Run by run_web_tests.sh with VRH_SITE and VRH_DESKTOP_PICTURE set."""

import unittest
import urllib.request

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_driver import Browser, SiteServer, desktop_picture, layout_window, picture_size, site_dir

PICTURE_WIDTH, PICTURE_HEIGHT = picture_size()

BLACK = (0, 0, 0, 255)
RED = (255, 0, 0, 255)
GREEN = (0, 128, 0, 255)
FUCHSIA = (255, 0, 255, 255)
WHITE = (255, 255, 255, 255)

INVALID = "Invalid floating point operation."
OVERFLOW = "Floating point overflow."

# A pixel of the time axis, left of the height axis: drawn in the curve's colour.
AXIS_PIXEL = (10, 382)


def file_url(query="?scale=1"):
    """The page from the site's folder; by default at the desktop's size."""
    return (site_dir() / "index.html").as_uri() + query


def css_rgb(hex_colour):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return f"rgb({r}, {g}, {b})"


def pixels_unlike(rgba, rgb, width, height, boxes):
    """The device pixels of the page's picture (RGBA) that differ from the
    desktop's (RGB) of the same size, outside the texts' boxes."""
    different = []
    for y in range(height):
        for x in range(width):
            i = y * width + x
            if rgba[4 * i:4 * i + 4] != rgb[3 * i:3 * i + 3] + b"\xff" and not in_boxes(boxes, x, y):
                different.append((x, y))
    return different


def in_boxes(boxes, x, y):
    return any(b["x"] <= x < b["x"] + b["width"] and b["y"] <= y < b["y"] + b["height"] for b in boxes)


class PageTest(unittest.TestCase):
    """One browser for the class; every test starts on a freshly loaded page
    opened from the site's folder."""

    @classmethod
    def setUpClass(cls):
        cls.browser = Browser()
        cls.addClassCleanup(cls.browser.quit)

    def setUp(self):
        self.page = self.browser
        self.page.open(file_url())

    def keys(self, *keys):
        ActionChains(self.page.driver).send_keys(*keys).perform()

    def click(self, element_id):
        self.page.element(element_id).click()

    def assertDialog(self, text, buttons):
        dialog = self.page.open_dialog()
        self.assertIsNotNone(dialog, f"no dialog with '{text}'")
        self.assertEqual(dialog["text"], text)
        self.assertEqual(dialog["buttons"], buttons)
        return dialog


class NumbersAndPictures(PageTest):
    """What the page shows after the actions is what the desktop shows."""

    # Steps of desktop_picture: the same on the page and on the desktop.
    CASES = {
        "v0 10, k 0.008": ["v0=10", "k=0.008", "draw"],
        "v0 10, k 0": ["v0=10", "k=0", "draw"],
        "v0 10, k 0.1": ["v0=10", "k=0.1", "draw"],
        "v0 20, k 0.008": ["v0=20", "k=0.008", "draw"],
        "v0 0: the curve's first point fails": ["v0=0", "draw"],
        "k -0.02: the curve fails": ["v0=10", "k=-0.02", "draw"],
        "v0 5, k -0.01": ["v0=5", "k=-0.01", "draw"],
        "k 100": ["v0=10", "k=100", "draw"],
        "v0 1e2466: overflow in the curve": ["v0=1e2466", "draw"],
        "three curves with Nové zadání": ["draw", "new", "k=0", "draw", "new", "k=0.1", "draw"],
        "two curves without Nové zadání": ["draw", "k=0", "draw"],
        "a new throw after Mazání": ["draw", "new", "k=0", "draw", "erase", "v0=20", "k=0.008", "draw"],
        "Mazání before any drawing": ["erase"],
    }

    def test_same_results_messages_and_pixels_as_the_desktop(self):
        for name, steps in self.CASES.items():
            with self.subTest(name):
                self.page.open(file_url())
                messages = self.page.run_steps(steps)
                desktop, rgb = desktop_picture(steps)
                self.assertEqual(messages, desktop["messages"])
                self.assertEqual(self.page.label("time-to-top-result"), desktop["t_v"])
                self.assertEqual(self.page.label("top-height-result"), desktop["h_max"])
                self.assertEqual(self.page.picture_visible(), desktop["visible"])
                self.assertIsNotNone(rgb)
                width, height, rgba = self.page.picture_rgba()
                self.assertEqual((width, height), (PICTURE_WIDTH, PICTURE_HEIGHT))
                # Every pixel outside the texts' boxes is the desktop's.
                different = []
                for y in range(height):
                    for x in range(width):
                        i = y * width + x
                        if rgba[4 * i:4 * i + 4] != rgb[3 * i:3 * i + 3] + b"\xff" \
                                and not in_boxes(desktop["boxes"], x, y):
                            different.append((x, y))
                self.assertEqual(different[:10], [], f"{len(different)} pixels differ")

    def test_reference_results(self):
        cases = {
            "the initial inputs": ("10", "0.008", "1.02", "5.10"),
            "v0 20": ("20", "0.008", "2.04", "20.39"),
            "v0 5 with a negative k": ("5", "-0.01", "0.51", "1.27"),
            # 0.504999... is first rounded to 17 decimals, 0.50500..., then up.
            "two roundings": ("4.95405", "0.008", "0.51", "1.25"),
        }
        for name, (v0, k, t_v, h_max) in cases.items():
            with self.subTest(name):
                self.page.set_field("v0-field", v0)
                self.page.set_field("k-field", k)
                self.click("draw-button")
                self.assertIsNone(self.page.open_dialog())
                self.assertEqual(self.page.label("time-to-top-result"), t_v)
                self.assertEqual(self.page.label("top-height-result"), h_max)
                self.assertEqual(self.page.element("time-to-top-result").accessible_name, f"t_v = {t_v} s")
                self.assertEqual(self.page.element("top-height-result").accessible_name, f"h_max = {h_max} m")

    def test_colour_of_each_curve(self):
        cases = {
            "the first curve": (["draw"], BLACK),
            "a second curve without Nové zadání": (["draw", "draw"], RED),
            "Nové zadání skips a colour": (["draw", "new", "k=0.1", "draw"], GREEN),
            "the ninth curve": (["draw"] * 9, FUCHSIA),
            "from the tenth curve on": (["draw"] * 10, BLACK),
            "Mazání starts again": (["draw", "draw", "erase", "v0=10", "k=0.008", "draw"], BLACK),
        }
        for name, (steps, colour) in cases.items():
            with self.subTest(name):
                self.page.open(file_url())
                self.page.run_steps(steps)
                self.assertEqual(self.page.picture_pixel(*AXIS_PIXEL), colour)


class StartAndLayout(PageTest):

    def test_start_state(self):
        page = self.page
        self.assertEqual(page.driver.title, "Rovnoměrně zrychlený pohyb")
        self.assertEqual(page.js("return document.compatMode;"), "CSS1Compat")
        self.assertEqual(page.driver.find_element(By.TAG_NAME, "h1").text, "Rovnoměrně zrychlený pohyb")
        self.assertEqual(page.field("v0-field"), "10")
        self.assertEqual(page.field("k-field"), "0.008")
        self.assertEqual(page.active_id(), "v0-field")
        self.assertEqual(page.selection(), "10")
        self.assertFalse(page.element("v0-field").get_property("readOnly"))
        self.assertEqual(page.label("time-to-top-result"), "")
        self.assertEqual(page.element("time-to-top-result").accessible_name, "t_v")
        self.assertEqual(page.element("top-height-result").accessible_name, "h_max")
        self.assertEqual(page.element("v0-field").accessible_name, "Zadejte v0")
        self.assertEqual(page.element("k-field").accessible_name, "Zadejte k")
        self.assertEqual(page.element("picture").accessible_name, "Graf výšky v závislosti na čase")
        self.assertEqual(page.element("about-menu-item").text, "O programu")
        self.assertEqual(page.element("about-menu-item").tag_name, "button")
        # No picture yet: the window's background shows through. The
        # overlays' canvas lies above the picture, out of the pointer's and a
        # screen reader's way, transparent too.
        self.assertEqual([c.get_attribute("id") for c in page.driver.find_elements(By.TAG_NAME, "canvas")],
                         ["picture", "picture-overlay"])
        self.assertEqual(page.js("const o = document.querySelector('#picture-overlay');"
                                 "return [getComputedStyle(o).pointerEvents, o.getAttribute('aria-hidden'),"
                                 " [...o.getContext('2d').getImageData(0, 0, o.width, o.height).data]"
                                 ".some((v, i) => i % 4 === 3 && v !== 0)];"), ["none", "true", False])
        _, _, rgba = page.picture_rgba()
        self.assertEqual(set(rgba[3::4]), {0})
        self.assertTrue(page.picture_visible())
        self.assertEqual(page.severe_console_messages(), [])

    def test_controls_stand_where_they_stand_on_the_desktop(self):
        # At ?scale=1 one design pixel is one CSS pixel: every control of the
        # main window where the layout table puts it, in its font and colours.
        window = layout_window("mainWindow")
        self.assertEqual(self.page.element("main-window-title").text, window["caption"])
        self.check_controls(window)

    def test_about_window_stands_where_the_desktop_has_it(self):
        self.click("about-menu-item")
        window = layout_window("aboutWindow")
        self.assertEqual(self.page.element("about-window-title").text, window["caption"])
        self.check_controls(window)

    def check_controls(self, window):
        controls = [c for c in window["controls"] if c["kind"] != "menuItem"]
        seen = self.page.js(
            "const client = document.querySelector('#' + arguments[0] + ' .client').getBoundingClientRect();"
            "const r = {};"
            "for (const id of arguments[1]) { const e = document.getElementById(id);"
            "  const b = e.getBoundingClientRect(); const s = getComputedStyle(e);"
            "  r[id] = {box: [b.left - client.left, b.top - client.top, b.width, b.height],"
            "    tag: e.tagName.toLowerCase(), text: e.value !== undefined && e.tagName !== 'BUTTON' &&"
            "    e.tagName !== 'OUTPUT' ? e.value : e.textContent, font: s.fontSize, weight: s.fontWeight,"
            "    family: s.fontFamily, colour: s.color, background: s.backgroundColor}; }"
            "return r;", window["id"], [c["id"] for c in controls])
        tags = {"label": {"div"}, "result": {"output"}, "entry": {"input"}, "button": {"button"}, "picture": {"canvas"},
                "textBox": {"textarea"}}
        for control in controls:
            with self.subTest(control["name"]):
                got = seen[control["id"]]
                left, top, width, height = got["box"]
                self.assertEqual((left, top), (control["left"], control["top"]))
                if control["kind"] not in ("label", "result"):
                    self.assertEqual((width, height), (control["width"], control["height"]))
                self.assertIn(got["tag"], tags[control["kind"]])
                if control["kind"] != "picture":
                    self.assertEqual(got["text"], control["text"])
                    self.assertEqual(got["font"], f"{control['fontPixels']}px")
                    self.assertEqual(got["weight"], "700" if control["bold"] else "400")
                    self.assertIn("Liberation Sans", got["family"])
                if control["colour"]:
                    self.assertEqual(got["colour"], css_rgb(control["colour"]))
                if control["background"]:
                    self.assertEqual(got["background"], css_rgb(control["background"]))

    def test_tab_order(self):
        # The picture last, for a pupil who hears its description.
        order = ["v0-field", "draw-button", "quit-button", "erase-button", "k-field", "new-input-button", "picture"]
        self.assertEqual(self.page.active_id(), order[0])
        for expected in order[1:]:
            self.keys(Keys.TAB)
            self.assertEqual(self.page.active_id(), expected)
        # Entered by the keyboard, a field's whole text is selected.
        for _ in range(2):
            ActionChains(self.page.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertEqual(self.page.active_id(), "k-field")
        self.assertEqual(self.page.selection(), "0.008")


class Fields(PageTest):

    def test_unreadable_input_is_answered_and_the_field_entered(self):
        cases = {
            "empty v0": ("", "0.008", "Chybně zadaný údaj v0", "v0-field"),
            "trailing space": ("10 ", "0.008", "Chybně zadaný údaj v0", "v0-field"),
            "letters": ("deset", "0.008", "Chybně zadaný údaj v0", "v0-field"),
            "beyond the range": ("1e5000", "0", "Chybně zadaný údaj v0", "v0-field"),
            "decimal comma in k": ("10", "0,008", "Chybně zadaný údaj k", "k-field"),
            "lone minus in k": ("10", "-", "Chybně zadaný údaj k", "k-field"),
        }
        for name, (v0, k, message, field) in cases.items():
            with self.subTest(name):
                self.page.open(file_url())
                self.page.set_field("v0-field", v0)
                self.page.set_field("k-field", k)
                self.click("draw-button")
                self.assertDialog(message, ["OK"])
                self.page.answer("OK")
                # The box hands the focus back once it has closed; the field
                # is entered a moment after that.
                self.page.wait_for(
                    f"const e = document.activeElement; return e && e.id === '{field}'"
                    " && e.selectionStart === 0 && e.selectionEnd === e.value.length;",
                    what=f"{field} entered")
                self.assertEqual(self.page.active_id(), field)
                self.assertEqual(self.page.selection(), self.page.field(field))
                self.assertEqual(self.page.label("time-to-top-result"), "")
                self.assertEqual(self.page.picture_pixel(*AXIS_PIXEL)[3], 0)  # nothing drawn

    def test_escape_answers_a_message_too(self):
        self.page.set_field("k-field", "x")
        self.click("draw-button")
        self.keys(Keys.ESCAPE)
        self.page.wait_for("return !document.querySelector('dialog[open]')", what="the message to close")
        self.assertEqual(self.page.active_id(), "k-field")

    def test_new_input_keeps_v0_and_asks_for_k(self):
        self.click("draw-button")
        self.click("new-input-button")
        self.assertTrue(self.page.element("v0-field").get_property("readOnly"))
        self.assertEqual(self.page.field("k-field"), "")
        self.assertEqual(self.page.active_id(), "k-field")
        self.page.element("v0-field").send_keys("5")
        self.assertEqual(self.page.field("v0-field"), "10")  # read-only
        self.click("draw-button")
        self.assertDialog("Chybně zadaný údaj k", ["OK"])
        self.page.answer("OK")
        self.assertEqual(self.page.active_id(), "k-field")
        self.assertFalse(self.page.element("v0-field").get_property("readOnly"))

    def test_erase(self):
        self.click("draw-button")
        self.click("new-input-button")
        self.click("erase-button")
        self.assertFalse(self.page.picture_visible())
        _, _, rgba = self.page.picture_rgba()
        self.assertEqual(set(rgba), {255})
        self.assertEqual((self.page.field("v0-field"), self.page.field("k-field")), ("", ""))
        self.assertEqual((self.page.label("time-to-top-result"), self.page.label("top-height-result")), ("", ""))
        self.assertEqual(self.page.element("top-height-result").accessible_name, "h_max")
        self.assertFalse(self.page.element("v0-field").get_property("readOnly"))
        self.assertEqual(self.page.active_id(), "v0-field")
        self.click("draw-button")
        self.assertDialog("Chybně zadaný údaj v0", ["OK"])
        self.page.answer("OK")
        self.assertFalse(self.page.picture_visible())  # hidden until the next drawing
        self.page.element("v0-field").send_keys("20")
        self.page.element("k-field").send_keys("0.008")
        self.click("draw-button")
        self.assertTrue(self.page.picture_visible())
        self.assertEqual(self.page.label("top-height-result"), "20.39")

    def test_keyboard(self):
        # Enter in a field presses nothing; Escape on the window does nothing.
        self.keys(Keys.ENTER)
        self.keys(Keys.ESCAPE)
        self.assertEqual(self.page.label("time-to-top-result"), "")
        self.assertIsNone(self.page.open_dialog())
        # A focused button is pressed by Enter and by the space bar.
        self.keys(Keys.TAB)
        self.assertEqual(self.page.active_id(), "draw-button")
        self.keys(Keys.ENTER)
        self.assertEqual(self.page.picture_pixel(*AXIS_PIXEL), BLACK)
        self.keys(Keys.SPACE)
        self.assertEqual(self.page.picture_pixel(*AXIS_PIXEL), RED)
        # Through the tab order to "Nové zadání", which enters k.
        self.keys(Keys.TAB, Keys.TAB, Keys.TAB, Keys.TAB)
        self.assertEqual(self.page.active_id(), "new-input-button")
        self.keys(Keys.ENTER)
        self.assertEqual(self.page.active_id(), "k-field")


class ErrorBoxes(PageTest):

    def test_arithmetic_errors_end_in_the_error_box_and_the_page_goes_on(self):
        # Earlier steps, the inputs, the box, the labels afterwards.
        cases = {
            "v0 0: invalid operation in the curve": ([], "0", "0.008", INVALID, "0.00", "0.00"),
            "v0 1e2467: v0 · v0 overflows, the labels keep their texts":
                (["draw"], "1e2467", "0.008", OVERFLOW, "1.02", "5.10"),
            "v0 1e2466: overflow in the curve": ([], "1e2466", "0.008", OVERFLOW, " 1.0E+2465", " 5.1E+4930"),
            "k 1e4932: overflow in the curve": ([], "10", "1e4932", OVERFLOW, "1.02", "5.10"),
            "huge k: the first point is out of range": ([], "10", "1e300", INVALID, "1.02", "5.10"),
        }
        for name, (before, v0, k, box, t_v, h_max) in cases.items():
            with self.subTest(name):
                self.page.open(file_url())
                self.page.run_steps(before)
                self.page.set_field("v0-field", v0)
                self.page.set_field("k-field", k)
                self.click("draw-button")
                self.assertDialog(box, ["OK"])
                self.assertTrue(self.page.element("error-icon").is_displayed())
                self.page.answer("OK")
                self.assertEqual(self.page.active_id(), "draw-button")
                self.assertEqual((self.page.label("time-to-top-result"), self.page.label("top-height-result")), (t_v, h_max))
                # The next drawing works.
                self.page.set_field("v0-field", "10")
                self.page.set_field("k-field", "0.008")
                self.click("draw-button")
                self.assertIsNone(self.page.open_dialog())
                self.assertEqual(self.page.label("time-to-top-result"), "1.02")

    def test_a_message_has_no_error_icon(self):
        self.page.set_field("v0-field", "")
        self.click("draw-button")
        self.assertDialog("Chybně zadaný údaj v0", ["OK"])
        self.assertFalse(self.page.element("error-icon").is_displayed())


class ScreenReader(PageTest):
    """The picture in words as Chromium's accessibility tree gives it to a
    screen reader: the canvas described by one sentence per curve; what a
    step told at once in a polite live region. (tests/a11y/screen_reader.py hears what Orca makes of it.)"""

    EMPTY = "Obrázek je prázdný."
    REFERENCE = ("Křivka 1, černá: v0 = 10, k = 0.008; nejvyšší bod 3.64 m v čase 0.81 s; "
                 "dopad v čase 1.63 s.")
    NO_RESISTANCE = ("Křivka 2, zelená: v0 = 10, k = 0; nejvyšší bod 4.98 m v čase 1.00 s; "
                     "dopad v čase 2.00 s.")
    NO_FIRST_POINT = ("Křivka 1, černá: v0 = 0, k = 0.008; kreslení skončilo chybou dřív, než vznikl první bod: "
                      "Invalid floating point operation.")

    def test_picture_description_and_announcement(self):
        # Steps of desktop_picture; the sentences; the boxes; the live
        # region's text ("": nothing told yet).
        cases = {
            "at start": ([], [self.EMPTY], [], ""),
            "the initial inputs, then k = 0": (["draw", "new", "k=0", "draw"],
                                               [self.REFERENCE, self.NO_RESISTANCE], [],
                                               "t_v = 1.02 s, h_max = 5.10 m. " + self.NO_RESISTANCE),
            "two curves erased": (["draw", "new", "k=0", "draw", "erase"], [self.EMPTY], [],
                                  "Obrázek, pole i výsledky jsou smazány."),
            # The error box tells the error.
            "v0 = 0 stops before the first point": (["v0=0", "draw"], [self.NO_FIRST_POINT], [INVALID],
                                                    "t_v = 0.00 s, h_max = 0.00 m."),
        }
        for name, (steps, sentences, boxes, news) in cases.items():
            with self.subTest(name):
                self.page.open(file_url())
                self.assertEqual(self.page.run_steps(steps), boxes)
                # A hidden canvas (after Mazání) is out of the tree with its
                # picture; the list is read all the same.
                if self.page.picture_visible():
                    picture = self.page.accessible("#picture")
                    self.assertEqual((picture["role"], picture["name"]),
                                     ("image", "Graf výšky v závislosti na čase"))
                    self.assertEqual(picture["description"], " ".join(sentences))
                self.assertEqual(self.page.accessible("#announcement")["texts"], [news] if news else [])

    def test_announcement_leaves_nothing_for_browse_mode(self):
        # Told once: the words go from the region after a while, so that a
        # pupil who reads the page does not meet them beside the picture's
        # description.
        self.page.run_steps(["draw"])
        self.assertNotEqual(self.page.js("return document.getElementById('announcement').textContent"), "")
        self.page.wait_for("return document.getElementById('announcement').textContent === ''", timeout=30,
                           what="the announcement emptied")

    def test_announcements_are_polite_and_results_are_not_live(self):
        self.assertEqual(self.page.accessible("#announcement")["properties"].get("live"), "polite")
        for result in ("#time-to-top-result", "#top-height-result"):
            self.assertNotIn(self.page.accessible(result)["properties"].get("live"), ("polite", "assertive"))


class AboutWindow(PageTest):

    def test_help_text_and_edits_kept_until_reload(self):
        desktop, _ = desktop_picture([])
        self.click("about-menu-item")
        dialog = self.page.open_dialog()
        self.assertEqual(dialog["id"], "about-window")
        self.assertEqual(dialog["buttons"], ["Konec"])
        about = self.page.element("about-window")
        self.assertEqual(about.find_element(By.CSS_SELECTOR, "h2").text, "O programu")
        memo = about.find_element(By.TAG_NAME, "textarea")
        self.assertEqual(memo.get_property("value"), desktop["about"])
        self.assertEqual(self.page.active_id(), "help-text")
        memo.send_keys(Keys.CONTROL, Keys.END)
        memo.send_keys("poznamka")
        # Escape closes nothing here; only "Konec" does.
        self.keys(Keys.ESCAPE)
        self.keys(Keys.ESCAPE)
        self.assertIsNotNone(self.page.open_dialog())
        self.page.answer("Konec")
        self.click("about-menu-item")
        self.assertTrue(self.page.element("help-text").get_property("value").endswith("poznamka"))
        self.assertEqual(self.page.active_id(), "close-button")  # where it was left
        self.keys(Keys.ENTER)
        self.assertIsNone(self.page.open_dialog())
        self.page.open(file_url())
        self.assertEqual(self.page.element("help-text").get_property("value"), desktop["about"])


class Confirmation(PageTest):

    def test_konec_asks_before_the_program_ends(self):
        desktop, _ = desktop_picture([])
        # How it is answered, and whether the program ends.
        cases = {
            "Yes": (lambda: self.page.button("Yes").click(), True),
            "No": (lambda: self.page.button("No").click(), False),
            "Enter answers Yes": (lambda: self.keys(Keys.ENTER), True),
            "Escape answers No": (lambda: self.keys(Keys.ESCAPE), False),
            "the key N": (lambda: self.keys("n"), False),
            "the key Y": (lambda: self.keys("y"), True),
        }
        for name, (answer, ends) in cases.items():
            with self.subTest(name):
                self.page.open(file_url())
                self.click("draw-button")
                self.click("quit-button")
                self.assertDialog(desktop["question"], ["Yes", "No"])
                answer()
                self.page.wait_for("return !document.querySelector('dialog[open]')", what="the question to close")
                self.assertEqual(self.page.element("main-window").is_displayed(), not ends)
                self.assertEqual(self.page.element("ended").is_displayed(), ends)
                if ends:
                    self.assertIn("Program skončil", self.page.element("ended").text)
                    self.assertEqual(self.page.active_id(), "restart")
                else:
                    self.assertEqual(self.page.label("time-to-top-result"), "1.02")
                    self.assertEqual(self.page.active_id(), "quit-button")

    def test_the_end_is_shown_with_the_answer(self):
        # The answer and the reading in one script, one task of the page: the
        # main window may not outlive the question by a single task.
        answers = {
            "the button Yes": "document.getElementById('confirm-yes').click();",
            "the key Y": "document.getElementById('confirm-box').dispatchEvent("
                         "new KeyboardEvent('keydown', {key: 'y', bubbles: true, cancelable: true}));",
        }
        for name, answer in answers.items():
            with self.subTest(name):
                self.page.open(file_url())
                self.click("draw-button")
                self.click("quit-button")
                self.page.wait_for("return document.getElementById('confirm-box').open", what="the question")
                shown = self.page.js(answer + "return [document.getElementById('main-window').hidden,"
                                     " document.getElementById('ended').hidden,"
                                     " Boolean(document.querySelector('dialog[open]'))];")
                self.assertEqual(shown, [True, False, False])

    def test_the_program_starts_again(self):
        self.click("quit-button")
        self.page.answer("Yes")
        self.page.button("Spustit znovu").click()
        self.page.wait_ready()
        self.assertTrue(self.page.element("main-window").is_displayed())
        self.assertEqual(self.page.field("v0-field"), "10")


class LeavingThePage(PageTest):
    """Leaving or reloading asks through the browser's own prompt while a
    picture is shown. Headless Chromium under chromedriver answers that
    prompt by itself, so the test asks the page what the browser asks it:
    whether it cancels the beforeunload event."""

    def asks_before_leaving(self):
        return self.page.js("const event = new Event('beforeunload', {cancelable: true});"
                            "window.dispatchEvent(event); return event.defaultPrevented;")

    def test_asks_only_while_a_picture_is_shown(self):
        cases = {
            "before any drawing": ([], False),
            "a picture": (["draw"], True),
            "an unreadable input before any drawing": (["v0=x", "draw"], False),
            "a picture after an error box": (["v0=0", "draw"], True),
            "after Mazání": (["draw", "erase"], False),
            "a new picture after Mazání": (["draw", "erase", "v0=10", "k=0", "draw"], True),
        }
        for name, (steps, asks) in cases.items():
            with self.subTest(name):
                self.page.open(file_url())
                self.page.run_steps(steps)
                self.assertEqual(self.asks_before_leaving(), asks)

    def test_no_question_once_the_program_has_ended(self):
        self.click("draw-button")
        self.click("quit-button")
        self.page.answer("Yes")
        self.assertFalse(self.asks_before_leaving())


class Serving(unittest.TestCase):
    """The site over http (with the offline cache) and from a folder."""

    @classmethod
    def setUpClass(cls):
        cls.browser = Browser()
        cls.addClassCleanup(cls.browser.quit)

    def draws(self):
        page = self.browser
        page.element("draw-button").click()
        self.assertEqual(page.label("time-to-top-result"), "1.02")
        self.assertEqual(page.picture_pixel(*AXIS_PIXEL), BLACK)

    def requests_stay_in(self, base):
        names = self.browser.js("return performance.getEntriesByType('resource').map(e => e.name);")
        self.assertTrue(names)
        self.assertEqual([n for n in names if not n.startswith(base)], [])

    def test_opened_from_a_folder(self):
        self.browser.open(file_url())
        self.draws()
        self.assertFalse(self.browser.js("return Boolean(navigator.serviceWorker && navigator.serviceWorker.controller);"))
        self.assertEqual(self.browser.severe_console_messages(), [])

    def test_served_over_http_and_then_offline(self):
        server = SiteServer(site_dir())
        try:
            page = self.browser
            page.open(server.url)
            self.draws()
            self.requests_stay_in(server.url)
            self.assertEqual(page.severe_console_messages(), [])
            page.wait_for("return Boolean(navigator.serviceWorker.controller);", 10, "the service worker")
            cached = page.driver.execute_async_script(
                "const done = arguments[0];"
                "caches.keys().then(keys => caches.open(keys[0])).then(c => c.keys())"
                "  .then(r => done(r.map(q => q.url)));")
            site_files = {p.relative_to(site_dir()).as_posix() for p in site_dir().rglob("*") if p.is_file()}
            # (The module's copy inside a script is for a page opened from a
            # folder, never fetched over http.)
            self.assertEqual({u[len(server.url):] for u in cached}, (site_files - {"sw.js", "vrh-wasm.js"}) | {""})
            with urllib.request.urlopen(server.url + "manifest.webmanifest") as response:
                self.assertEqual(response.status, 200)
        finally:
            server.stop()
        # The server is gone: the page comes from the cache. (Its address
        # now records the curve drawn; the page itself, without it, is fresh.)
        page.open(server.url)
        self.draws()


class HighDensityScreen(unittest.TestCase):
    """At a device pixel ratio of 2 the picture is rendered at scale 2 into a
    canvas of 2 x its CSS size: the desktop's picture at that scale, pixel
    for pixel outside the texts' boxes."""

    def test_picture_at_the_device_pixels(self):
        browser = Browser(scale=2)
        self.addCleanup(browser.quit)
        steps = ["v0=10", "k=0.008", "draw"]
        browser.open(file_url())
        browser.run_steps(steps)
        desktop, rgb = desktop_picture(["scale=2/1", *steps])
        size = browser.js("const b = document.getElementById('picture').getBoundingClientRect();"
                          "return [b.width, b.height];")
        self.assertEqual(size, [PICTURE_WIDTH, PICTURE_HEIGHT])
        width, height, rgba = browser.picture_rgba()
        self.assertEqual((width, height), (2 * PICTURE_WIDTH, 2 * PICTURE_HEIGHT))
        different = pixels_unlike(rgba, rgb, width, height, desktop["boxes"])
        self.assertEqual(different[:10], [], f"{len(different)} pixels differ")

    def test_a_change_of_density_renders_the_picture_again(self):
        # Three piled curves at ratio 1, then the screen's ratio becomes 1.5
        # (as a zoom or another screen would make it): the canvas takes
        # 878 x 662 device pixels, and the picture is the desktop's at
        # 878 / 585 (the picture's width), drawn afresh at that scale.
        browser = Browser()
        self.addCleanup(browser.quit)
        steps = ["v0=10", "k=0.008", "draw", "new", "k=0", "draw", "new", "k=0.1", "draw"]
        browser.open(file_url())
        browser.run_steps(steps)
        browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                       {"width": 1000, "height": 800, "deviceScaleFactor": 1.5, "mobile": False})
        # Headless, the resize reaches the page with the next frames drawn.
        browser.driver.execute_async_script("requestAnimationFrame(() => requestAnimationFrame(arguments[0]));")
        browser.wait_for("return document.getElementById('picture').width === 878", what="the canvas at ratio 1.5")
        desktop, rgb = desktop_picture([f"scale=878/{PICTURE_WIDTH}", *steps])
        width, height, rgba = browser.picture_rgba()
        self.assertEqual((width, height), (878, 662))
        different = pixels_unlike(rgba, rgb, width, height, desktop["boxes"])
        self.assertEqual(different[:10], [], f"{len(different)} pixels differ")


# The screens a classroom meets: CSS viewport, device pixel ratio, and
# whether it is a touch device (a tablet or a phone).
SCREENS = [
    ("projector-1920x1080", 1920, 1080, 1, False),
    ("projector-1280x800", 1280, 800, 1, False),
    ("laptop-1366x768-at-125", 1093, 614, 1.25, False),
    ("laptop-1920x1080-at-150", 1280, 720, 1.5, False),
    ("ipad-portrait", 820, 1180, 2, True),
    ("ipad-landscape", 1180, 820, 2, True),
    ("phone-portrait", 390, 844, 3, True),
    ("phone-landscape", 844, 390, 3, True),
    ("smallest-phone-portrait", 360, 780, 3, True),
    ("smallest-phone-landscape", 780, 360, 3, True),
]

# Everything of the page that must be on the screen, and the picture.
ON_SCREEN = ("#main-window, #main-window .title-bar, #main-window .menu-bar, #main-window .client > *,"
             " #about-menu-item")


def artefacts_dir():
    folder = site_dir().parent / "artefacts" / "chromium"
    folder.mkdir(parents=True, exist_ok=True)
    return folder


class FittedScreens(unittest.TestCase):
    """The page fitted to each screen: the whole program scaled by one factor,
    nothing outside the screen and nothing to scroll, the picture's backing
    store in the screen's own pixels, every dialog on the screen."""

    @classmethod
    def setUpClass(cls):
        cls.browser = Browser()
        cls.addClassCleanup(cls.browser.quit)

    def show(self, screen, steps=("v0=10", "k=0.008", "draw")):
        name, width, height, ratio, touch = screen
        self.browser.emulate(width, height, ratio, touch)
        self.browser.open(file_url(""))
        self.browser.run_steps(list(steps))

    def test_the_page_fits_every_screen(self):
        for screen in SCREENS:
            name, width, height, ratio, _ = screen
            with self.subTest(name):
                self.show(screen)
                page = self.browser
                page.driver.save_screenshot(str(artefacts_dir() / f"{name}.png"))
                view = page.js("return [innerWidth, innerHeight, document.documentElement.scrollWidth,"
                               " document.documentElement.scrollHeight];")
                self.assertEqual(view[:2], [width, height])
                self.assertLessEqual(view[2], width, "scrolls sideways")
                self.assertLessEqual(view[3], height, "scrolls down")
                outside = page.js(
                    "return [...document.querySelectorAll(arguments[0])].filter(e => {"
                    "  const b = e.getBoundingClientRect();"
                    "  return b.left < -0.5 || b.top < -0.5 || b.right > innerWidth + 0.5 ||"
                    "         b.bottom > innerHeight + 0.5; }).map(e => e.id || e.className);", ON_SCREEN)
                self.assertEqual(outside, [])
                canvas = page.js("const c = document.getElementById('picture'); const b = c.getBoundingClientRect();"
                                 "return [c.width, c.height, b.width, b.height];")
                self.assertEqual(canvas[:2], [round(canvas[2] * ratio), round(canvas[3] * ratio)],
                                 "the backing store is not the canvas's size in device pixels")
                # The whole window is as large as the screen lets it be: on
                # one side at least it reaches the margin.
                box = page.js("const b = document.getElementById('main-window').getBoundingClientRect();"
                              "return [b.width, b.height];")
                self.assertTrue(box[0] >= width - 16.5 or box[1] >= height - 16.5, f"window {box} on {name}")
                self.assertEqual(axis_thickness(page, "time"), axis_thickness(page, "height"))

    def test_dialogs_fit_every_screen(self):
        for screen in SCREENS:
            name = screen[0]
            with self.subTest(name):
                self.show(screen, ("v0=",))
                page = self.browser
                page.element("draw-button").click()  # "Chybně zadaný údaj v0"
                self.assertEqual(fully_on_screen(page, "dialog[open]"), True)
                page.answer("OK")
                page.element("about-menu-item").click()
                page.driver.save_screenshot(str(artefacts_dir() / f"{name}-about.png"))
                self.assertEqual(fully_on_screen(page, "#about-window"), True)
                self.assertEqual(fully_on_screen(page, "#close-button"), True)
                self.assertEqual(fully_on_screen(page, "#about-window .title-bar"), True)
                page.answer("Konec")

    def test_title_bars_are_joined_to_their_windows(self):
        self.show(SCREENS[0], ())
        page = self.browser
        bars = page.js(
            "const w = document.getElementById('main-window').getBoundingClientRect();"
            "const t = document.querySelector('#main-window .title-bar').getBoundingClientRect();"
            "const m = document.querySelector('#main-window .menu-bar').getBoundingClientRect();"
            "return [w.top, t.top, t.bottom, m.top, t.height, getComputedStyle("
            "  document.querySelector('#main-window .title-bar')).backgroundImage];")
        window_top, title_top, title_bottom, menu_top, title_height, look = bars
        self.assertLessEqual(title_top - window_top, 2)  # inside the window's frame
        self.assertAlmostEqual(title_bottom, menu_top, delta=0.5)
        self.assertGreater(title_height, 20)
        self.assertIn("gradient", look)
        page.element("quit-button").click()
        self.assertTrue(page.js("return document.querySelector('dialog[open] .title-bar').offsetHeight > 0;"))
        page.answer("No")

    def test_a_change_of_size_keeps_the_curves(self):
        steps = ("v0=10", "k=0.008", "draw", "new", "k=0", "draw", "new", "k=0.1", "draw")
        self.show(SCREENS[0], steps)
        page = self.browser
        before = picture_colours(page)
        for name, width, height, ratio, touch in (SCREENS[3], SCREENS[6], SCREENS[0]):
            with self.subTest(name):
                page.emulate(width, height, ratio, touch)
                page.wait_for("const c = document.getElementById('picture'); const b = c.getBoundingClientRect();"
                              f"return c.width === Math.round(b.width * {ratio});", what="the picture to fit")
                self.assertEqual(picture_colours(page), before)
                self.assertEqual(axis_thickness(page, "time"), axis_thickness(page, "height"))

    def test_classic_size_keeps_the_desktops_pixels(self):
        self.browser.emulate(1920, 1080, 1, False)
        self.browser.open(file_url("?scale=1"))
        size = self.browser.js("const b = document.getElementById('picture').getBoundingClientRect();"
                               "return [b.width, b.height];")
        self.assertEqual(size, [PICTURE_WIDTH, PICTURE_HEIGHT])


def fully_on_screen(page, selector):
    return page.js("const e = document.querySelector(arguments[0]); if (!e) return 'missing';"
                   "const b = e.getBoundingClientRect();"
                   "return b.width > 0 && b.left >= -0.5 && b.top >= -0.5 && b.right <= innerWidth + 0.5 &&"
                   "       b.bottom <= innerHeight + 0.5 || [b.left, b.top, b.right, b.bottom];", selector)


def picture_colours(page):
    """The set of opaque colours on the canvas, but the texts' greys."""
    width, height, rgba = page.picture_rgba()
    colours = set()
    for i in range(0, len(rgba), 4):
        pixel = rgba[i:i + 4]
        if pixel[3] == 255 and pixel[:3] in (b"\0\0\0", b"\x00\x80\x00", b"\xff\xff\x00", b"\xff\xff\xff"):
            colours.add(bytes(pixel[:3]))
    return colours


def axis_thickness(page, axis):
    """Device pixels across an axis: the time axis down the column of picture
    pixel x = 10, the height axis along the row of picture pixel y = 100."""
    return page.js(
        "const c = document.getElementById('picture'); const s = c.width / arguments[1];"
        "const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
        "const dark = (x, y) => { const i = 4 * (y * c.width + x); return d[i + 3] === 255 && d[i] < 128 &&"
        "  d[i + 1] < 128 && d[i + 2] < 128; };"
        "let n = 0;"
        "if (arguments[0] === 'time') { const x = Math.floor(10 * s);"
        "  for (let y = Math.floor(372 * s); y < Math.ceil(392 * s); y++) if (dark(x, y)) n++; }"
        "else { const y = Math.floor(100 * s);"
        "  for (let x = Math.floor(30 * s); x < Math.ceil(50 * s); x++) if (dark(x, y)) n++; }"
        "return n;", axis, PICTURE_WIDTH)


if __name__ == "__main__":
    unittest.main()
