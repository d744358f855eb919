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

from page_driver import PICTURE_HEIGHT, PICTURE_WIDTH, Browser, SiteServer, desktop_picture, site_dir

BLACK = (0, 0, 0, 255)
RED = (255, 0, 0, 255)
GREEN = (0, 128, 0, 255)
FUCHSIA = (255, 0, 255, 255)
WHITE = (255, 255, 255, 255)

INVALID = "Invalid floating point operation."
OVERFLOW = "Floating point overflow."

# A pixel of the time axis, left of the height axis: drawn in the curve's colour.
AXIS_PIXEL = (10, 382)


def file_url():
    return (site_dir() / "index.html").as_uri()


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
                self.assertEqual(self.page.label("Label2"), desktop["t_v"])
                self.assertEqual(self.page.label("Label3"), desktop["h_max"])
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
                self.page.set_field("Edit1", v0)
                self.page.set_field("Edit2", k)
                self.click("Button1")
                self.assertIsNone(self.page.open_dialog())
                self.assertEqual(self.page.label("Label2"), t_v)
                self.assertEqual(self.page.label("Label3"), h_max)
                self.assertEqual(self.page.element("Label2").accessible_name, f"t_v = {t_v} s")
                self.assertEqual(self.page.element("Label3").accessible_name, f"h_max = {h_max} m")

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
        self.assertEqual(page.field("Edit1"), "10")
        self.assertEqual(page.field("Edit2"), "0.008")
        self.assertEqual(page.active_id(), "Edit1")
        self.assertEqual(page.selection(), "10")
        self.assertFalse(page.element("Edit1").get_property("readOnly"))
        self.assertEqual(page.label("Label2"), "")
        self.assertEqual(page.element("Label2").accessible_name, "t_v")
        self.assertEqual(page.element("Label3").accessible_name, "h_max")
        self.assertEqual(page.element("Edit1").accessible_name, "v0")
        self.assertEqual(page.element("Edit2").accessible_name, "k")
        self.assertEqual(page.element("picture").accessible_name, "Graf výšky v závislosti na čase")
        self.assertEqual(page.element("Oprogramu1").text, "O programu")
        self.assertEqual(page.element("Oprogramu1").tag_name, "button")
        # No picture yet: the window's background shows through.
        self.assertEqual(len(page.driver.find_elements(By.TAG_NAME, "canvas")), 1)
        _, _, rgba = page.picture_rgba()
        self.assertEqual(set(rgba[3::4]), {0})
        self.assertTrue(page.picture_visible())
        self.assertEqual(page.severe_console_messages(), [])

    def test_controls_stand_where_they_stand_on_the_desktop(self):
        # Left, top, width, height in CSS pixels in the client area; None: its text decides.
        layout = {
            "Label4": (224, 0, None, None), "Label13": (232, 24, None, None),
            "Label1": (8, 67, None, None), "Edit1": (88, 64, 41, 28), "Label5": (136, 67, None, None),
            "Label7": (8, 120, None, None), "Edit2": (88, 120, 57, 28),
            "Label11": (32, 176, None, None), "Label6": (40, 202, None, None), "Label2": (88, 203, None, None),
            "Label9": (136, 202, None, None), "Label10": (8, 232, None, None), "Label3": (88, 233, None, None),
            "Label12": (136, 233, None, None),
            "Button1": (8, 304, 73, 33), "Button2": (8, 360, 105, 33), "Button4": (8, 416, 73, 33),
            "Button3": (8, 472, 65, 33), "picture": (184, 64, PICTURE_WIDTH, PICTURE_HEIGHT),
        }
        boxes = self.page.js(
            "const c = document.getElementById('client').getBoundingClientRect(); const r = {};"
            "for (const id of arguments[0]) { const b = document.getElementById(id).getBoundingClientRect();"
            "  r[id] = [b.left - c.left, b.top - c.top, b.width, b.height]; }"
            "return r;", list(layout))
        texts = {"Button1": "Kreslení", "Button2": "Nové zadání", "Button3": "Konec", "Button4": "Mazání"}
        for element_id, expected in layout.items():
            with self.subTest(element_id):
                actual = boxes[element_id]
                for got, want in zip(actual, expected):
                    if want is not None:
                        self.assertEqual(got, want)
                if element_id in texts:
                    self.assertEqual(self.page.element(element_id).text, texts[element_id])
                    self.assertEqual(self.page.element(element_id).tag_name, "button")

    def test_tab_order(self):
        order = ["Edit1", "Button1", "Button3", "Button4", "Edit2", "Button2"]
        self.assertEqual(self.page.active_id(), order[0])
        for expected in order[1:]:
            self.keys(Keys.TAB)
            self.assertEqual(self.page.active_id(), expected)
        # Entered by the keyboard, a field's whole text is selected.
        ActionChains(self.page.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertEqual(self.page.active_id(), "Edit2")
        self.assertEqual(self.page.selection(), "0.008")


class Fields(PageTest):

    def test_unreadable_input_is_answered_and_the_field_entered(self):
        cases = {
            "empty v0": ("", "0.008", "Chybně zadaný údaj v0", "Edit1"),
            "trailing space": ("10 ", "0.008", "Chybně zadaný údaj v0", "Edit1"),
            "letters": ("deset", "0.008", "Chybně zadaný údaj v0", "Edit1"),
            "beyond the range": ("1e5000", "0", "Chybně zadaný údaj v0", "Edit1"),
            "decimal comma in k": ("10", "0,008", "Chybně zadaný údaj k", "Edit2"),
            "lone minus in k": ("10", "-", "Chybně zadaný údaj k", "Edit2"),
        }
        for name, (v0, k, message, field) in cases.items():
            with self.subTest(name):
                self.page.open(file_url())
                self.page.set_field("Edit1", v0)
                self.page.set_field("Edit2", k)
                self.click("Button1")
                self.assertDialog(message, ["OK"])
                self.page.answer("OK")
                self.assertEqual(self.page.active_id(), field)
                self.assertEqual(self.page.selection(), self.page.field(field))
                self.assertEqual(self.page.label("Label2"), "")
                self.assertEqual(self.page.picture_pixel(*AXIS_PIXEL)[3], 0)  # nothing drawn

    def test_escape_answers_a_message_too(self):
        self.page.set_field("Edit2", "x")
        self.click("Button1")
        self.keys(Keys.ESCAPE)
        self.page.wait_for("return !document.querySelector('dialog[open]')", what="the message to close")
        self.assertEqual(self.page.active_id(), "Edit2")

    def test_new_input_keeps_v0_and_asks_for_k(self):
        self.click("Button1")
        self.click("Button2")
        self.assertTrue(self.page.element("Edit1").get_property("readOnly"))
        self.assertEqual(self.page.field("Edit2"), "")
        self.assertEqual(self.page.active_id(), "Edit2")
        self.page.element("Edit1").send_keys("5")
        self.assertEqual(self.page.field("Edit1"), "10")  # read-only
        self.click("Button1")
        self.assertDialog("Chybně zadaný údaj k", ["OK"])
        self.page.answer("OK")
        self.assertEqual(self.page.active_id(), "Edit2")
        self.assertFalse(self.page.element("Edit1").get_property("readOnly"))

    def test_erase(self):
        self.click("Button1")
        self.click("Button2")
        self.click("Button4")
        self.assertFalse(self.page.picture_visible())
        _, _, rgba = self.page.picture_rgba()
        self.assertEqual(set(rgba), {255})
        self.assertEqual((self.page.field("Edit1"), self.page.field("Edit2")), ("", ""))
        self.assertEqual((self.page.label("Label2"), self.page.label("Label3")), ("", ""))
        self.assertEqual(self.page.element("Label3").accessible_name, "h_max")
        self.assertFalse(self.page.element("Edit1").get_property("readOnly"))
        self.assertEqual(self.page.active_id(), "Edit1")
        self.click("Button1")
        self.assertDialog("Chybně zadaný údaj v0", ["OK"])
        self.page.answer("OK")
        self.assertFalse(self.page.picture_visible())  # hidden until the next drawing
        self.page.element("Edit1").send_keys("20")
        self.page.element("Edit2").send_keys("0.008")
        self.click("Button1")
        self.assertTrue(self.page.picture_visible())
        self.assertEqual(self.page.label("Label3"), "20.39")

    def test_keyboard(self):
        # Enter in a field presses nothing; Escape on the window does nothing.
        self.keys(Keys.ENTER)
        self.keys(Keys.ESCAPE)
        self.assertEqual(self.page.label("Label2"), "")
        self.assertIsNone(self.page.open_dialog())
        # A focused button is pressed by Enter and by the space bar.
        self.keys(Keys.TAB)
        self.assertEqual(self.page.active_id(), "Button1")
        self.keys(Keys.ENTER)
        self.assertEqual(self.page.picture_pixel(*AXIS_PIXEL), BLACK)
        self.keys(Keys.SPACE)
        self.assertEqual(self.page.picture_pixel(*AXIS_PIXEL), RED)
        # Through the tab order to "Nové zadání", which enters k.
        self.keys(Keys.TAB, Keys.TAB, Keys.TAB, Keys.TAB)
        self.assertEqual(self.page.active_id(), "Button2")
        self.keys(Keys.ENTER)
        self.assertEqual(self.page.active_id(), "Edit2")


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
                self.page.set_field("Edit1", v0)
                self.page.set_field("Edit2", k)
                self.click("Button1")
                self.assertDialog(box, ["OK"])
                self.assertTrue(self.page.element("errorIcon").is_displayed())
                self.page.answer("OK")
                self.assertEqual(self.page.active_id(), "Button1")
                self.assertEqual((self.page.label("Label2"), self.page.label("Label3")), (t_v, h_max))
                # The next drawing works.
                self.page.set_field("Edit1", "10")
                self.page.set_field("Edit2", "0.008")
                self.click("Button1")
                self.assertIsNone(self.page.open_dialog())
                self.assertEqual(self.page.label("Label2"), "1.02")

    def test_a_message_has_no_error_icon(self):
        self.page.set_field("Edit1", "")
        self.click("Button1")
        self.assertDialog("Chybně zadaný údaj v0", ["OK"])
        self.assertFalse(self.page.element("errorIcon").is_displayed())


class AboutWindow(PageTest):

    def test_help_text_and_edits_kept_until_reload(self):
        desktop, _ = desktop_picture([])
        self.click("Oprogramu1")
        dialog = self.page.open_dialog()
        self.assertEqual(dialog["id"], "aboutBox")
        self.assertEqual(dialog["buttons"], ["Konec"])
        about = self.page.element("aboutBox")
        self.assertEqual(about.find_element(By.CSS_SELECTOR, "h2").text, "O programu")
        memo = about.find_element(By.TAG_NAME, "textarea")
        self.assertEqual(memo.get_property("value"), desktop["about"])
        self.assertEqual(self.page.active_id(), "Memo1")
        memo.send_keys(Keys.CONTROL, Keys.END)
        memo.send_keys("poznamka")
        # Escape closes nothing here; only "Konec" does.
        self.keys(Keys.ESCAPE)
        self.keys(Keys.ESCAPE)
        self.assertIsNotNone(self.page.open_dialog())
        self.page.answer("Konec")
        self.click("Oprogramu1")
        self.assertTrue(self.page.element("Memo1").get_property("value").endswith("poznamka"))
        self.assertEqual(self.page.active_id(), "aboutClose")  # where it was left
        self.keys(Keys.ENTER)
        self.assertIsNone(self.page.open_dialog())
        self.page.open(file_url())
        self.assertEqual(self.page.element("Memo1").get_property("value"), desktop["about"])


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
                self.click("Button1")
                self.click("Button3")
                self.assertDialog(desktop["question"], ["Yes", "No"])
                answer()
                self.page.wait_for("return !document.querySelector('dialog[open]')", what="the question to close")
                self.assertEqual(self.page.element("window").is_displayed(), not ends)
                self.assertEqual(self.page.element("ended").is_displayed(), ends)
                if ends:
                    self.assertIn("Program skončil", self.page.element("ended").text)
                    self.assertEqual(self.page.active_id(), "restart")
                else:
                    self.assertEqual(self.page.label("Label2"), "1.02")
                    self.assertEqual(self.page.active_id(), "Button3")

    def test_the_program_starts_again(self):
        self.click("Button3")
        self.page.answer("Yes")
        self.page.button("Spustit znovu").click()
        self.page.wait_ready()
        self.assertTrue(self.page.element("window").is_displayed())
        self.assertEqual(self.page.field("Edit1"), "10")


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
        self.click("Button1")
        self.click("Button3")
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
        page.element("Button1").click()
        self.assertEqual(page.label("Label2"), "1.02")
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
            self.assertEqual({u[len(server.url):] for u in cached}, (site_files - {"sw.js"}) | {""})
            with urllib.request.urlopen(server.url + "manifest.webmanifest") as response:
                self.assertEqual(response.status, 200)
        finally:
            server.stop()
        # The server is gone: the page comes from the cache.
        page.open(page.driver.current_url)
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
        different = []
        for y in range(height):
            for x in range(width):
                i = y * width + x
                if rgba[4 * i:4 * i + 4] != rgb[3 * i:3 * i + 3] + b"\xff" and not in_boxes(desktop["boxes"], x, y):
                    different.append((x, y))
        self.assertEqual(different[:10], [], f"{len(different)} pixels differ")

    def test_a_change_of_density_renders_the_picture_again(self):
        # Three piled curves at ratio 1, then the screen's ratio becomes 1.5
        # (as a zoom or another screen would make it): the canvas takes
        # 878 x 662 device pixels, and the picture is the desktop's at
        # 878 / 585, drawn afresh at that scale.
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
        desktop, rgb = desktop_picture(["scale=878/585", *steps])
        width, height, rgba = browser.picture_rgba()
        self.assertEqual((width, height), (878, 662))
        different = []
        for y in range(height):
            for x in range(width):
                i = y * width + x
                if rgba[4 * i:4 * i + 4] != rgb[3 * i:3 * i + 3] + b"\xff" and not in_boxes(desktop["boxes"], x, y):
                    different.append((x, y))
        self.assertEqual(different[:10], [], f"{len(different)} pixels differ")


if __name__ == "__main__":
    unittest.main()
