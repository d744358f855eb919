# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
"""The page in Debian's headless Chromium, for the page's tests, the engine
tests' Chromium and the page's benchmark: the one way they start Chromium
(chromium_driver), a local web server for the site, a fresh browser profile,
and the few things a test does on the page (press a button, answer a dialog,
read the picture's pixels), each through the page as a person would use it.

Settings come from the environment:
  VRH_SITE             the assembled site (build/web/site)
  VRH_DESKTOP_PICTURE  the desktop_picture tool (the desktop's pictures)
"""

import base64
import functools
import http.server
import json
import os
import pathlib
import shutil
import subprocess
import tempfile
import threading
import time

from selenium import webdriver
from selenium.common.exceptions import UnexpectedAlertPresentException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

# Debian's chromium and chromium-driver.
CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


def site_dir():
    return pathlib.Path(os.environ.get("VRH_SITE", "build/web/site")).resolve()


@functools.cache
def layout_tables():
    """The windows' layout tables as the page's build wrote them (layout.json
    beside the site)."""
    return json.loads((site_dir().parent / "layout.json").read_text(encoding="utf-8"))


def layout_window(name):
    """A window's layout table."""
    return next(w for w in layout_tables()["windows"] if w["name"] == name)


def picture_size():
    """The picture's own size in pixels, (width, height), from the main window's table."""
    picture = next(c for c in layout_window("mainWindow")["controls"] if c["name"] == "picture")
    return picture["width"], picture["height"]


def chromium_driver(arguments=(), prompts="accept", mobile=None, log=False):
    """Headless Chromium with a fresh profile of its own, through
    chromedriver: (driver, profile folder, to be removed after quitting).
    `arguments` are Chromium's further switches; `mobile` is chromedriver's
    mobileEmulation; `prompts` answers a leave-page prompt left open (so
    that the next page loads); `log` keeps the browser's console."""
    profile = tempfile.mkdtemp(prefix="vrh-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--disable-extensions", "--lang=cs", f"--user-data-dir={profile}", *arguments):
        options.add_argument(argument)
    if mobile:
        options.add_experimental_option("mobileEmulation", mobile)
    options.set_capability("unhandledPromptBehavior", prompts)
    if log:
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    try:
        return webdriver.Chrome(service=Service(CHROMEDRIVER), options=options), profile
    except BaseException:
        shutil.rmtree(profile, ignore_errors=True)
        raise


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class SiteServer:
    """The site over http on 127.0.0.1, on a free port, in a thread; `handler`
    is a QuietHandler of a server's own ways."""

    def __init__(self, directory, handler=QuietHandler):
        handler = functools.partial(handler, directory=str(directory))
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    @property
    def url(self):
        return f"http://localhost:{self.httpd.server_address[1]}/"

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Browser:
    """One headless Chromium with a profile of its own."""

    def __init__(self, prompts="accept", scale=None, width=1000, height=800):
        arguments = [f"--window-size={width},{height}"]
        if scale:
            arguments.append(f"--force-device-scale-factor={scale}")
        self.driver, self.profile = chromium_driver(arguments, prompts, log=True)

    def emulate(self, width, height, ratio, touch):
        """The screen of a device: its viewport in CSS pixels, its device
        pixel ratio, and for a tablet or a phone touch and a mobile viewport."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": touch})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": touch})

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    # ---- Loading ---------------------------------------------------------

    def open(self, url, wait=True):
        try:
            self.driver.get(url)
        except UnexpectedAlertPresentException:
            self.driver.get(url)
        if wait:
            self.wait_ready()

    def wait_ready(self, timeout=10.0):
        self.wait_for("return document.documentElement.dataset.ready === 'true'", timeout,
                      "the page did not become ready")

    def wait_for(self, script, timeout=5.0, what="condition"):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if self.driver.execute_script(script):
                return
            time.sleep(0.02)
        raise AssertionError(f"timed out: {what}")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def severe_console_messages(self):
        return [entry["message"] for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]

    # ---- The main window -----------------------------------------------------

    def element(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def button(self, text):
        """The visible <button> with this text; while a dialog is open, the dialog's."""
        dialogs = self.driver.find_elements(By.CSS_SELECTOR, "dialog[open]")
        scope = dialogs[0] if dialogs else self.driver
        for button in scope.find_elements(By.TAG_NAME, "button"):
            if button.text == text and button.is_displayed():
                return button
        raise AssertionError(f"no visible button '{text}'")

    def set_field(self, element_id, text):
        """Sets a field's text as the program would (also a read-only field)."""
        self.js("arguments[0].value = arguments[1];", self.element(element_id), text)

    def field(self, element_id):
        return self.element(element_id).get_property("value")

    def label(self, element_id):
        return self.js("return arguments[0].textContent;", self.element(element_id))

    def active_id(self):
        return self.js("return document.activeElement ? document.activeElement.id : null;")

    def selection(self):
        """The selected text of the focused field."""
        return self.js("const e = document.activeElement;"
                       "return e && 'selectionStart' in e && e.selectionStart !== null"
                       "  ? e.value.substring(e.selectionStart, e.selectionEnd) : null;")

    def accessible(self, selector):
        """The element as Chromium's own accessibility tree gives it to a
        screen reader: its role, name and description, whether the tree
        leaves it out, its properties (live, atomic …) and the texts within
        it, in reading order."""
        d = self.driver
        root = d.execute_cdp_cmd("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
        node_id = d.execute_cdp_cmd("DOM.querySelector", {"nodeId": root, "selector": selector})["nodeId"]
        backend_id = d.execute_cdp_cmd("DOM.describeNode", {"nodeId": node_id})["node"]["backendNodeId"]
        tree = d.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        nodes = {n["nodeId"]: n for n in tree}
        node = next((n for n in tree if n.get("backendDOMNodeId") == backend_id), None)
        if node is None:
            return {"role": None, "name": None, "description": None, "ignored": True, "properties": {}, "texts": []}

        def value(n, field):
            return n.get(field, {}).get("value")

        def texts(n):
            if n.get("ignored"):
                return []
            if value(n, "role") == "StaticText":
                return [value(n, "name")]
            return [t for child in n.get("childIds", []) if child in nodes for t in texts(nodes[child])]

        return {
            "role": value(node, "role"), "name": value(node, "name"), "description": value(node, "description"),
            "ignored": bool(node.get("ignored")),
            "properties": {p["name"]: p["value"].get("value") for p in node.get("properties", [])},
            "texts": texts(node),
        }

    # ---- Dialogs ---------------------------------------------------------

    def open_dialog(self):
        """The open <dialog>: its id, its text (without its title bar) and its buttons' texts."""
        return self.js(
            "const d = document.querySelector('dialog[open]');"
            "if (!d) return null;"
            "const text = d.querySelector('p');"
            "return {id: d.id, text: text ? text.textContent : null,"
            "        buttons: [...d.querySelectorAll('button')].map(b => b.textContent)};")

    def answer(self, text):
        """Presses a button of the open dialog and waits for it to close."""
        self.button(text).click()
        self.wait_for("return !document.querySelector('dialog[open]')", what="the dialog to close")

    # ---- The picture -----------------------------------------------------

    def canvas_scale(self):
        return self.js("return document.getElementById('picture').width;") // picture_size()[0]

    def picture_visible(self):
        return self.js("return getComputedStyle(document.getElementById('picture')).visibility === 'visible';")

    def picture_rgba(self):
        """The canvas's backing store as RGBA bytes (width, height, bytes)."""
        data = self.js(
            "const c = document.getElementById('picture');"
            "const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
            "let s = ''; const step = 0x8000;"
            "for (let i = 0; i < d.length; i += step) s += String.fromCharCode.apply(null, d.subarray(i, i + step));"
            "return [c.width, c.height, btoa(s)];")
        return data[0], data[1], base64.b64decode(data[2])

    def picture_pixel(self, x, y):
        """One picture pixel as (r, g, b, a): the device pixel under its centre."""
        return tuple(self.js(
            "const c = document.getElementById('picture'); const s = c.width / arguments[2];"
            "return [...c.getContext('2d').getImageData(Math.floor((arguments[0] + 0.5) * s),"
            "  Math.floor((arguments[1] + 0.5) * s), 1, 1).data];", x, y, picture_size()[0]))

    def run_steps(self, steps):
        """Runs a sequence of desktop_picture steps on the page; the dialogs
        that come up are answered with OK and their texts returned."""
        buttons = {"draw": "draw-button", "new": "new-input-button", "erase": "erase-button"}
        messages = []
        for step in steps:
            if step.startswith("v0="):
                self.set_field("v0-field", step[3:])
            elif step.startswith("k="):
                self.set_field("k-field", step[2:])
            else:
                self.element(buttons[step]).click()
                dialog = self.open_dialog()
                if dialog:
                    messages.append(dialog["text"])
                    self.answer("OK")
        return messages


def desktop_tool():
    return os.environ.get("VRH_DESKTOP_PICTURE", "")


def desktop_picture(steps):
    """The desktop's picture and report for the steps: (report, rgb bytes or None)."""
    with tempfile.TemporaryDirectory() as folder:
        path = pathlib.Path(folder) / "picture.ppm"
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        out = subprocess.run([desktop_tool(), str(path), *steps], check=True, capture_output=True, text=True,
                             env=env).stdout
        report = json.loads(out)
        data = path.read_bytes()
    # Binary PPM: "P6\nW H\n255\n" and the RGB bytes.
    header, rest = data.split(b"\n", 1)
    size, rest = rest.split(b"\n", 1)
    _, rgb = rest.split(b"\n", 1)
    width, height = map(int, size.split())
    return report, (rgb if width and height else None)
