# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
"""The page in three browser engines through one small interface, for the
tests of test_engines.py: Debian's chromium (chromedriver) and WebKitGTK
(WebKitWebDriver with its MiniBrowser, under Xvfb) through python3-selenium,
and Debian's firefox-esr over WebDriver BiDi through puppeteer-core
(firefox_bridge.mjs). No browser is downloaded: each engine is the Debian
package's.

    page = launch("firefox", {"width": 390, "height": 844, "scale": 3, "mobile": True, "touch": True})
    page.open(url)                      # loads and waits until the page is ready
    page.type("v0", "10"); page.click("draw")   # real keys and clicks
    page.press("ArrowDown")             # a key on whatever has the focus
    page.text("t_v")                    # "1.02"
    page.dialog()                       # the open <dialog>: {"text": ..., "buttons": [...]} or None
    page.answer("OK")                   # presses its button, waits for it to close
    page.do_steps(["k=0", "draw"])      # desktop_picture's steps; returns the messages answered
    page.run("return innerWidth;")      # a script in the page (arguments[i], a promise is awaited)
    page.picture()                      # the canvas's pixels (Picture)
    page.shoot(path)                    # the viewport as PNG, in device pixels, after the next frame
    page.screen_facts()                 # what the page sees: density, viewport, touch, pointer
    page.zoom()                         # zooms in as a person would in that engine
    page.zoom(back=True)                # and back to the page's own size
    page.close()

Elements are named by the keys of cases.json's "elements", the one table of
the page's selectors.

What each engine emulates of a screen (see screen_facts()):
  chromium  viewport, device pixel ratio, mobile (the meta viewport: a page
            wider than the screen widens the layout viewport), touch:
            chromedriver's mobileEmulation.
  firefox   viewport and device pixel ratio (BiDi browsingContext.setViewport);
            touch and a coarse pointer through preferences at launch (BiDi's
            touch override is unknown to ESR 153); no mobile meta viewport.
  webkit    viewport (the window's size, down to a phone's width), whole
            device pixel ratios through GDK_SCALE at launch; neither mobile
            nor touch.
How each engine zooms (zoom()):
  chromium  a pinch to twice the size (DevTools' page scale: the visual
            viewport's scale).
  firefox   a browser zoom to twice the size, as the page sees one: half the
            viewport, twice the device pixel ratio.
  webkit    Ctrl and + pressed twice on the MiniBrowser's window (xdotool):
            its page zoom, of which WebKitGTK tells the page only the
            smaller viewport (the ratio stays).
Native alert/confirm prompts: the page has none (its dialogs are <dialog>
elements); the prompt before leaving a drawn picture is accepted by open().
"""

import base64
import json
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.common.exceptions import UnexpectedAlertPresentException
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.webkitgtk.options import Options as WebKitOptions
from selenium.webdriver.webkitgtk.service import Service as WebKitService

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import page_driver  # noqa: E402  (tests/web: the one way of starting Chromium)

TABLE = json.loads((HERE / "cases.json").read_text(encoding="utf-8"))
ELEMENTS = TABLE["elements"]

ENGINES = ("chromium", "firefox", "webkit")

WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver"
# Debian's libwebkit2gtk-4.1-0 ships the MiniBrowser here (dpkg -L).
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
NODE = "node"

# How long the page may take to become ready or a dialog to close: a guard
# against a hang, no measure of speed.
WAIT_LIMIT = 30.0

SCREEN_FACTS = """
return {devicePixelRatio: window.devicePixelRatio, innerWidth: window.innerWidth,
        innerHeight: window.innerHeight, maxTouchPoints: navigator.maxTouchPoints,
        touchEvents: 'ontouchstart' in window, coarsePointer: matchMedia('(pointer: coarse)').matches,
        userAgent: navigator.userAgent};"""

OPEN_DIALOG = """
const dialog = document.querySelector(arguments[0]);
if (!dialog) return null;
const text = document.querySelector(arguments[1]);
return {text: text ? text.textContent : null,
        buttons: [...document.querySelectorAll(arguments[2])].map(b => b.textContent)};"""

# Settles after the next frame has been drawn (execute script awaits a promise).
NEXT_FRAME = "return new Promise(done => requestAnimationFrame(() => requestAnimationFrame(() => done(true))));"

# The canvas's backing store as base64 RGBA, in slices small enough for
# String.fromCharCode's arguments.
CANVAS_PIXELS = """
const c = document.querySelector(arguments[0]);
const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
let s = ''; const step = 0x8000;
for (let i = 0; i < d.length; i += step) s += String.fromCharCode.apply(null, d.subarray(i, i + step));
return [c.width, c.height, btoa(s)];"""

# Brings an element into view and returns its centre in the visual viewport.
VISIBLE_CENTRE = """
const e = document.querySelectorAll(arguments[0])[arguments[1]];
e.scrollIntoView({block: 'nearest', inline: 'nearest'});
const b = e.getBoundingClientRect(); const v = window.visualViewport;
return [b.left + b.width / 2 - v.offsetLeft, b.top + b.height / 2 - v.offsetTop];"""


class Picture:
    """The canvas's pixels: width × height RGBA bytes, row by row."""

    def __init__(self, width, height, rgba):
        self.width, self.height, self.rgba = width, height, rgba

    def row(self, y):
        return self.rgba[4 * self.width * y:4 * self.width * (y + 1)]


class Page:
    """What a test does on the page, the same in every engine. An engine
    supplies the primitives: _open, run, _click, _type, screenshot, close."""

    engine = ""

    def open(self, url):
        self._open(url)
        self.wait_for("return document.querySelector(arguments[0]) !== null;", "the page to become ready",
                      ELEMENTS["ready page"])

    def wait_for(self, script, what, *args):
        end = time.monotonic() + WAIT_LIMIT
        while not self.run(script, *args):
            if time.monotonic() > end:
                raise AssertionError(f"{self.engine}: waited in vain for {what}")
            time.sleep(0.02)

    def click(self, name):
        self._click(ELEMENTS[name], 0)

    def type(self, name, text):
        """Types into a field as a person would, over its selected text."""
        self.run("const e = document.querySelector(arguments[0]); e.focus(); e.select();", ELEMENTS[name])
        self._type(ELEMENTS[name], text)

    def text(self, name):
        return self.run("return document.querySelector(arguments[0]).textContent;", ELEMENTS[name])

    def dialog(self):
        """The open dialog's text and buttons, or None."""
        return self.run(OPEN_DIALOG, ELEMENTS["open dialog"], ELEMENTS["open dialog text"],
                        ELEMENTS["open dialog buttons"])

    def answer(self, button):
        """Presses the open dialog's button with this text and waits for the dialog to close."""
        buttons = self.dialog()["buttons"]
        self._click(ELEMENTS["open dialog buttons"], buttons.index(button))
        self.wait_for("return document.querySelector(arguments[0]) === null;", "the dialog to close",
                      ELEMENTS["open dialog"])

    def picture(self):
        width, height, data = self.run(CANVAS_PIXELS, ELEMENTS["picture"])
        return Picture(width, height, base64.b64decode(data))

    def overlay(self):
        """The overlays' canvas above the picture (the probe's marker)."""
        width, height, data = self.run(CANVAS_PIXELS, ELEMENTS["picture overlay"])
        return Picture(width, height, base64.b64decode(data))

    def shoot(self, path):
        """A screenshot once the page has drawn its latest changes (a
        screenshot may otherwise show the frame before them)."""
        self.run(NEXT_FRAME)
        self.screenshot(path)

    def screen_facts(self):
        """What the page sees of the screen: its density, viewport, touch and pointer."""
        return self.run(SCREEN_FACTS)

    def do_steps(self, steps):
        """Runs steps of tests/web/desktop_picture ("v0=10", "k=0.008", "draw", "new",
        "erase"); a message that comes up is answered with OK. Returns the messages."""
        messages = []
        for step in steps:
            field, sign, text = step.partition("=")
            if sign:
                self.type(field, text)
                continue
            self.click(step)
            dialog = self.dialog()
            if dialog:
                messages.append(dialog["text"])
                self.answer(ELEMENTS["message OK"])
        return messages


# press()'s keys, by their DOM names.
SELENIUM_KEYS = {"ArrowDown": Keys.ARROW_DOWN, "ArrowUp": Keys.ARROW_UP, "Enter": Keys.ENTER,
                 "Escape": Keys.ESCAPE, "Tab": Keys.TAB}


class SeleniumPage(Page):
    """Chromium or WebKitGTK through a WebDriver server and python3-selenium."""

    def __init__(self, engine, driver, cleanups, display=None):
        self.engine, self.driver, self.cleanups, self.display = engine, driver, cleanups, display

    def _open(self, url):
        # A picture on the page makes leaving it ask first; the session accepts.
        try:
            self.driver.get(url)
        except UnexpectedAlertPresentException:
            self.driver.get(url)

    def run(self, script, *args):
        return self.driver.execute_script(script, *args)

    def _click(self, selector, index):
        self.driver.find_elements(By.CSS_SELECTOR, selector)[index].click()

    def _type(self, selector, text):
        self.driver.find_element(By.CSS_SELECTOR, selector).send_keys(Keys.BACKSPACE + text)

    def press(self, key):
        self.driver.switch_to.active_element.send_keys(SELENIUM_KEYS[key])

    def screenshot(self, path):
        pathlib.Path(path).write_bytes(self.driver.get_screenshot_as_png())

    def zoom(self, back=False):
        # Real keys to the browser's window, which WebDriver's keys never reach.
        env = dict(os.environ, DISPLAY=self.display)
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "MiniBrowser"], env=env,
                                capture_output=True, text=True, check=True).stdout.split()[0]
        for key in ["ctrl+0"] if back else ["ctrl+plus", "ctrl+plus"]:
            subprocess.run(["xdotool", "key", "--window", window, key], env=env, check=True)

    def close(self):
        try:
            self.driver.quit()
        finally:
            for cleanup in reversed(self.cleanups):
                cleanup()


class ChromiumPage(SeleniumPage):
    """Chromium clicks through DevTools' input events: under mobile emulation
    chromedriver's own click misses an element once the visual viewport has
    moved (to a dialog, say), as it takes layout coordinates for visual ones."""

    def _click(self, selector, index):
        x, y = self.run(VISIBLE_CENTRE, selector, index)
        for kind in ("mousePressed", "mouseReleased"):
            self.driver.execute_cdp_cmd("Input.dispatchMouseEvent",
                                        {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})


    def zoom(self, back=False):
        self.driver.execute_cdp_cmd("Emulation.setPageScaleFactor", {"pageScaleFactor": 1 if back else 2})


class FirefoxPage(Page):
    """Firefox ESR through firefox_bridge.mjs (puppeteer-core over WebDriver BiDi)."""

    engine = "firefox"

    def __init__(self, screen, media=None):
        env = dict(os.environ, PUPPETEER_SKIP_DOWNLOAD="1")
        self.bridge = subprocess.Popen([NODE, str(HERE / "firefox_bridge.mjs")], cwd=HERE, env=env,
                                       stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        prefs = {}
        for feature in media or []:
            prefs.update(FIREFOX_MEDIA_PREFERENCES[feature])
        try:
            self.version = self._call("launch", width=screen["width"], height=screen["height"],
                                      scale=screen["scale"], touch=screen["touch"], prefs=prefs)["version"]
        except BaseException:
            self.close()
            raise

    def _call(self, op, **request):
        self.bridge.stdin.write(json.dumps(dict(request, op=op)) + "\n")
        self.bridge.stdin.flush()
        line = self.bridge.stdout.readline()
        if not line:
            raise AssertionError(f"firefox: the bridge ended during '{op}'")
        answer = json.loads(line)
        if "error" in answer:
            raise AssertionError(f"firefox: {op}: {answer['error']}")
        return answer["ok"]

    def _open(self, url):
        self._call("open", url=url)

    def run(self, script, *args):
        return self._call("run", script=script, args=list(args))

    def _click(self, selector, index):
        self._call("click", selector=selector, index=index)

    def _type(self, selector, text):
        # type() has focused the field already.
        self._call("type", text=text)

    def press(self, key):
        self._call("press", key=key)

    def zoom(self, back=False):
        self._call("zoom", factor=0.5 if back else 2)

    def screenshot(self, path):
        self._call("screenshot", path=str(path))

    def close(self):
        try:
            if self.bridge.poll() is None:
                self._call("close")
        finally:
            self.bridge.stdin.close()
            self.bridge.wait()


# What a system's high contrast sets in Firefox, as a user's preferences:
# colours of the user's own for every page (forced colours), the system's
# accessibility theme (more contrast).
FIREFOX_MEDIA_PREFERENCES = {
    ("forced-colors", "active"): {"browser.display.document_color_use": 2},
    ("prefers-contrast", "more"): {"ui.useAccessibilityTheme": 1},
}


def chromium(screen, media=None):
    driver, profile = page_driver.chromium_driver(mobile={"deviceMetrics": {
        "width": screen["width"], "height": screen["height"], "pixelRatio": screen["scale"],
        "mobile": screen["mobile"], "touch": screen["touch"]}})
    page = ChromiumPage("chromium", driver, [lambda: shutil.rmtree(profile, ignore_errors=True)])
    if media:
        # DevTools' media emulation, kept across the tab's navigations.
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": name, "value": value} for name, value in media]})
    return page


class Xvfb:
    """A virtual X screen of its own, started by tests/xvfb_display.sh, the
    tests' one way of starting one."""

    def __init__(self, size="1920x1080"):
        self.work = tempfile.mkdtemp(prefix="vrh-engines-xvfb-")
        started = subprocess.run(["bash", str(HERE.parent.parent / "xvfb_display.sh"), self.work, size],
                                 capture_output=True, text=True, timeout=WAIT_LIMIT)
        if started.returncode != 0:
            shutil.rmtree(self.work, ignore_errors=True)
            raise AssertionError(f"webkit: Xvfb did not start: {started.stderr.strip()}")
        self.display, pid = started.stdout.split()
        self.pid = int(pid)

    def stop(self):
        try:
            os.kill(self.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        shutil.rmtree(self.work, ignore_errors=True)


# The MiniBrowser's toolbar keeps its window at least 447 pixels wide; its
# buttons and address field shrunk to nothing let the page have a phone's
# width. The page itself is drawn by WebKit, not by GTK, and keeps its looks.
MINIBROWSER_GTK_CSS = """
button, entry, button *, entry * {
  min-width: 0; min-height: 0; margin: 0; padding: 0; border-width: 0; font-size: 1px;
  -gtk-icon-transform: scale(0.1);
}
"""


def webkit(screen, media=None):
    xvfb = Xvfb()
    config = tempfile.mkdtemp(prefix="vrh-engines-webkit-")
    (pathlib.Path(config) / "gtk-3.0").mkdir()
    (pathlib.Path(config) / "gtk-3.0" / "gtk.css").write_text(MINIBROWSER_GTK_CSS, encoding="utf-8")
    if media:
        # The one high contrast a GTK system has: its HighContrast theme.
        (pathlib.Path(config) / "gtk-3.0" / "settings.ini").write_text(
            "[Settings]\ngtk-theme-name=HighContrast\n", encoding="utf-8")
    # GDK_SCALE: the window's whole device pixels per CSS pixel.
    env = dict(os.environ, DISPLAY=xvfb.display, GDK_SCALE=str(screen["scale"]), XDG_CONFIG_HOME=config)
    service = WebKitService(WEBKIT_DRIVER, env=env)
    cleanups = [xvfb.stop, lambda: shutil.rmtree(config, ignore_errors=True), service.stop]
    try:
        service.start()
        options = WebKitOptions()
        # selenium 4.8's WebKitGTK defaults still carry the pre-W3C "platform".
        options.capabilities.pop("platform", None)
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        options.set_capability("unhandledPromptBehavior", "accept")
        driver = webdriver.Remote(command_executor=service.service_url, options=options)
    except BaseException:
        for cleanup in reversed(cleanups):
            cleanup()
        raise
    page = SeleniumPage("webkit", driver, cleanups, xvfb.display)
    try:
        fit_window(driver, screen["width"], screen["height"])
    except BaseException:
        page.close()
        raise
    return page


def fit_window(driver, width, height):
    """Sizes the MiniBrowser's window so that its viewport is width × height."""
    driver.set_window_size(width, height)
    inner = driver.execute_script("return [window.innerWidth, window.innerHeight];")
    driver.set_window_size(2 * width - inner[0], 2 * height - inner[1])


def launch(engine, screen, media=None):
    """A page in a new browser of the engine, on the screen (cases.json's "screens"),
    with the system's media features where given, e.g. [("forced-colors", "active")]:
    Chromium emulates them, Firefox takes the preferences a system's high
    contrast sets, WebKitGTK the HighContrast GTK theme (whether the page
    then matches them is the test's to ask)."""
    if engine == "chromium":
        return chromium(screen, media)
    if engine == "firefox":
        return FirefoxPage(screen, media)
    if engine == "webkit":
        return webkit(screen, media)
    raise ValueError(f"unknown engine '{engine}' (one of {', '.join(ENGINES)})")
