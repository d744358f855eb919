# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
"""What Orca says while a pupil uses the program with the keyboard alone:
the desktop program, and the web page in Firefox ESR and in Chromium.

A real Orca (Debian's, through orca_launcher.py) speaks through a real Speech
Dispatcher; every utterance is in Orca's debug log as a "SPEECH OUTPUT" line,
and that is what these tests read. Keys go in through xdotool, as from a
keyboard. Each step waits for what it expects to hear and then for Orca to
fall quiet (its log, which records every event it handles, stops growing),
so that what came after is counted too; a failure prints what was heard.

Runs inside run_screen_reader.sh; settings from the environment:
  VRH_PROGRAM         the built desktop program
  VRH_SITE            the assembled web site ("" for none: no page tests)
  VRH_WORK            a folder for logs, profiles and the browsers' homes
  VRH_SPEECHD_CONFIG  Speech Dispatcher's configuration folder
"""

import functools
import http.server
import os
import pathlib
import re
import shutil
import subprocess
import threading
import time
import unittest

WORK = pathlib.Path(os.environ["VRH_WORK"])
# Generous: the machine is shared, and Orca and the browsers are slow to start.
WAIT_SECONDS = 60.0
# Orca's log is quiet this long: it has handled every event that came in.
QUIET_SECONDS = 1.5

PICTURE_NAME = "Graf výšky v závislosti na čase"
RESULTS = "t_v = 1.02 s, h_max = 5.10 m"
REFERENCE = ("Křivka 1, černá: v0 = 10, k = 0.008; nejvyšší bod 3.64 m v čase 0.81 s; "
             "dopad v čase 1.63 s.")
NO_RESISTANCE = ("Křivka 2, zelená: v0 = 10, k = 0; nejvyšší bod 4.98 m v čase 1.00 s; "
                 "dopad v čase 2.00 s.")
ERASED = "Obrázek, pole i výsledky jsou smazány."
ZERO_RESULTS = "t_v = 0.00 s, h_max = 0.00 m"
BAD_K = "Chybně zadaný údaj k"
FLOATING_POINT_ERROR = "Invalid floating point operation."
FLIGHT_START = "Přehrávání letu: Křivka 1, černá."
FLIGHT_END = "Dopad v čase 1.63 s."
FLIGHT_STOPPED = "Přehrávání letu zastaveno."

RECORD_START = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - ", re.MULTILINE)
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?\s*(?:\{[^{}]*\}\s*)?$", re.DOTALL)


class SpeechLog:
    """The utterances in Orca's debug log, in order. A record counts once
    the next one has begun: Orca writes a record of several lines in
    pieces."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.pending = ""
        self.utterances = []

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                chunk = log.read()
                self.offset = log.tell()
        except FileNotFoundError:
            return
        self.pending += chunk
        starts = [match.start() for match in RECORD_START.finditer(self.pending)]
        if len(starts) < 2:
            return
        for begin, end in zip(starts, starts[1:]):
            record = self.pending[begin:end]
            record = record[RECORD_START.match(record).end():]
            match = SPEECH.match(record)
            if match:
                self.utterances.append(" ".join(match.group(1).split()))
        self.pending = self.pending[starts[-1]:]

    def size(self):
        try:
            return os.path.getsize(self.path)
        except FileNotFoundError:
            return 0


def joined(utterances):
    return " | ".join(utterances)


class ScreenReader:
    """Speech Dispatcher in the foreground with its own configuration, and
    Orca with its debug log; what Orca said since a mark."""

    def __init__(self):
        runtime = pathlib.Path(os.environ["XDG_RUNTIME_DIR"])
        self.speechd_log = open(WORK / "speech-dispatcher.out", "w")
        self.speechd = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", os.environ["VRH_SPEECHD_CONFIG"]],
            stdout=self.speechd_log, stderr=subprocess.STDOUT)
        socket = runtime / "speech-dispatcher" / "speechd.sock"
        self.wait(lambda: socket.exists() or self.speechd.poll() is not None, "Speech Dispatcher's socket")
        if self.speechd.poll() is not None:
            raise AssertionError(f"Speech Dispatcher ended at start with {self.speechd.returncode}")
        self.log = SpeechLog(WORK / "orca-debug.log")
        self.orca_out = open(WORK / "orca.out", "w")
        launcher = pathlib.Path(__file__).with_name("orca_launcher.py")
        self.orca = subprocess.Popen(
            ["/usr/bin/python3", str(launcher), "--debug-file", str(self.log.path), "-u", str(WORK / "orca-prefs")],
            stdout=self.orca_out, stderr=subprocess.STDOUT)
        self.mark = 0
        self.expect(["Screen reader on."], "Orca's start")
        self.settle()

    def stop(self):
        for process in (self.orca, self.speechd):
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.orca_out.close()
        self.speechd_log.close()

    @staticmethod
    def wait(condition, what):
        end = time.monotonic() + WAIT_SECONDS
        while not condition():
            if time.monotonic() > end:
                raise AssertionError(f"timed out waiting for {what}")
            time.sleep(0.05)

    def heard(self):
        """What Orca has said since the last step began."""
        self.log.read()
        return self.log.utterances[self.mark:]

    def begin(self):
        """A new step: what comes from now on is its speech."""
        self.settle()
        self.log.read()
        self.mark = len(self.log.utterances)

    def expect(self, phrases, what, ordered=True):
        """Waits until every phrase has been heard since the step began, in
        this order (or in any)."""
        def found():
            spoken, at = joined(self.heard()), 0
            for phrase in phrases:
                at = spoken.find(phrase, at if ordered else 0)
                if at < 0:
                    return False
                at += len(phrase) if ordered else 0
            return True
        end = time.monotonic() + WAIT_SECONDS
        while not found():
            if self.orca.poll() is not None:
                raise AssertionError(f"Orca ended ({self.orca.returncode}) while waiting for {what}")
            if time.monotonic() > end:
                raise AssertionError(f"{what}: expected to hear {phrases} in this order; heard: {joined(self.heard())}")
            time.sleep(0.05)

    def settle(self):
        """Waits until Orca has handled what came in: its log stops growing."""
        end = time.monotonic() + WAIT_SECONDS
        size, since = self.log.size(), time.monotonic()
        while time.monotonic() - since < QUIET_SECONDS:
            time.sleep(0.1)
            now = self.log.size()
            if now != size:
                size, since = now, time.monotonic()
            if time.monotonic() > end:
                break

    def count(self, phrase):
        return sum(utterance.count(phrase) for utterance in self.heard())


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "80", text], check=True)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class SiteServer:
    """The site over http on 127.0.0.1, on a free port, in a thread."""

    def __init__(self, directory):
        handler = functools.partial(QuietHandler, directory=str(directory))
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()
        self.url = f"http://localhost:{self.httpd.server_address[1]}/index.html"

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


reader = None


def setUpModule():
    global reader
    reader = ScreenReader()


def tearDownModule():
    if reader:
        reader.stop()


class Pupil:
    """The keyboard steps of a pupil who hears the form. The tests below
    take the same walk through the desktop program and through the page;
    `field_role` names what Orca calls a field in the front end at hand;
    `focus_told_after_box`: whether Orca tells where the focus is when a box
    has closed (in a browser it may not: Firefox rebuilds the tree under the
    closing box, and Orca takes the new focus silently)."""

    def __init__(self, test, field_role, focus_told_after_box, first_drawing_words=None):
        self.test = test
        self.field_role = field_role
        self.focus_told_after_box = focus_told_after_box
        self.first_drawing_words = first_drawing_words

    def close_box(self, focus):
        self.press("Return", "the box closed", [focus if self.focus_told_after_box else "return"])

    def press(self, key, what, phrases, ordered=True):
        """Presses a key and waits to hear the phrases."""
        reader.begin()
        keys(key)
        reader.expect(phrases, what, ordered)
        reader.settle()
        return reader.heard()

    def move_to(self, name, key="Tab", presses=12):
        """Tab (or shift+Tab) until Orca says the control's name; back the
        other way if it was passed (a browser that has just loaded the page
        may leave one focus unsaid, and Tab goes on into its own bars)."""
        back = "Tab" if key == "shift+Tab" else "shift+Tab"
        for press in [key] * presses + [back] * 2 * presses:
            reader.begin()
            keys(press)
            reader.settle()
            if any(utterance.startswith(name) for utterance in reader.heard()):
                return reader.heard()
        raise AssertionError(f"'{name}' never got the focus; last heard: {joined(reader.heard())}")

    def type(self, text):
        reader.begin()
        type_text(text)
        reader.settle()

    def said_once(self, heard, phrase, what):
        times = sum(utterance.count(phrase) for utterance in heard)
        self.test.assertEqual(times, 1, f"{what}: '{phrase}' said {times} times; heard: {joined(heard)}")

    def walk(self):
        # The first drawing, with the initial inputs.
        self.move_to("Kreslení")
        heard = self.press("Return", "the first drawing", [RESULTS, REFERENCE])
        if self.first_drawing_words:
            self.test.assertEqual(heard, self.first_drawing_words)
        self.said_once(heard, RESULTS, "the first drawing")
        self.said_once(heard, REFERENCE, "the first drawing")

        # "Nové zadání" empties k and moves the focus into it.
        self.move_to("Nové zadání")
        heard = self.press("space", "the focus after 'Nové zadání'", [f"Zadejte k {self.field_role}"])
        self.test.assertFalse(any("0.008" in utterance for utterance in heard),
                              f"k is still read as full after 'Nové zadání': {joined(heard)}")
        self.type("0")

        # The second drawing: the results again, and the new curve alone.
        self.move_to("Kreslení", "shift+Tab")
        heard = self.press("Return", "the second drawing", [RESULTS, NO_RESISTANCE])
        self.said_once(heard, NO_RESISTANCE, "the second drawing")
        self.test.assertFalse(any(REFERENCE in utterance for utterance in heard),
                              f"the first curve told again after the second drawing: {joined(heard)}")

        # The picture comes last in a Tab round, with its name and description.
        heard = self.move_to(PICTURE_NAME)
        spoken = joined(heard)
        for phrase in ("image", REFERENCE, NO_RESISTANCE):
            self.test.assertIn(phrase, spoken, "the picture with the focus")

        # "Mazání": what it cleared, and the empty v0 field with the focus
        # (a browser's live region may come after the focus).
        self.move_to("Mazání", "shift+Tab")
        heard = self.press("space", "'Mazání'", [ERASED, f"Zadejte v0 {self.field_role}"], ordered=False)
        self.said_once(heard, ERASED, "'Mazání'")

        # An empty k: its message box is heard, and the focus goes to k.
        self.type("0")
        self.move_to("Kreslení")
        heard = self.press("Return", "the box for an empty k", [BAD_K])
        self.said_once(heard, BAD_K, "the box for an empty k")
        self.close_box(f"Zadejte k {self.field_role}")

        # v0 = 0: the results, then the error box's text; the focus stays on
        # "Kreslení".
        self.type("0.008")
        self.move_to("Kreslení", "shift+Tab")
        heard = self.press("Return", "the error box for v0 = 0", [ZERO_RESULTS, FLOATING_POINT_ERROR])
        self.said_once(heard, ZERO_RESULTS, "the error box for v0 = 0")
        self.said_once(heard, FLOATING_POINT_ERROR, "the error box for v0 = 0")
        self.close_box("Kreslení push button")


def languages_told(since):
    """The languages Orca was told for the voices of its utterances since
    that size of its log (Orca 43 logs each voice asked for with the
    language of the text it is for, and then speaks with its configured
    voice whatever that language)."""
    with open(reader.log.path, encoding="utf-8", errors="replace") as log:
        log.seek(since)
        return re.findall(r"voice requested with language='([^']*)'", log.read())


class DesktopTest(unittest.TestCase):
    maxDiff = None

    arguments = ()

    def setUp(self):
        self.out = open(WORK / f"{type(self).__name__}.out", "w")
        reader.begin()
        self.start = reader.log.size()
        self.program = subprocess.Popen([os.environ["VRH_PROGRAM"], *self.arguments], stdout=self.out,
                                        stderr=subprocess.STDOUT)

    def tearDown(self):
        self.program.terminate()
        try:
            self.program.wait(10)
        except subprocess.TimeoutExpired:
            self.program.kill()
            self.program.wait()
        self.out.close()

    def test_a_pupil_hears_the_form(self):
        # At start the focus is in v0, its whole text selected and read.
        reader.expect(["Zadejte v0 text", "10 selected"], "the program's start")
        reader.settle()
        asked = languages_told(self.start)
        self.assertIn("cs", asked, f"the languages Orca was told: {asked}")
        self.assertNotIn("en", asked)
        # Word for word, as the README quotes it.
        Pupil(self, "text", True, ["return", f"notification {RESULTS}. {REFERENCE}"]).walk()


class EnglishDesktopTest(DesktopTest):
    """The desktop in English (--lang=en): Orca is told English for the
    fields' text, their one attribute "language" (Qt 6.4's bridge tells no
    object's locale; what Orca 43 reads of the language is that
    attribute)."""

    arguments = ("--lang=en",)

    def test_a_pupil_hears_the_form(self):
        reader.expect(["Enter v0 text", "10 selected"], "the English program's start")
        reader.settle()
        asked = languages_told(self.start)
        self.assertIn("en", asked, f"the languages Orca was told: {asked}")
        self.assertNotIn("cs", asked)


class DesktopFlightTest(unittest.TestCase):
    """The flight played from the keyboard: the start and the landing are
    told, no frame of it is."""
    maxDiff = None

    def setUp(self):
        self.out = open(WORK / "desktop-flight.out", "w")
        reader.begin()
        self.program = subprocess.Popen([os.environ["VRH_PROGRAM"], "v0=10&k=0.008"], stdout=self.out,
                                        stderr=subprocess.STDOUT)

    def tearDown(self):
        self.program.terminate()
        try:
            self.program.wait(10)
        except subprocess.TimeoutExpired:
            self.program.kill()
            self.program.wait()
        self.out.close()

    def test_a_pupil_hears_the_flight(self):
        reader.expect(["Zadejte v0 text"], "the program's start")
        reader.settle()
        pupil = Pupil(self, "text", True)
        pupil.move_to(PICTURE_NAME)
        heard = pupil.press("space", "the flight", [FLIGHT_START, FLIGHT_END])
        pupil.said_once(heard, FLIGHT_START, "the flight")
        pupil.said_once(heard, FLIGHT_END, "the flight")
        self.assertFalse(any("t = " in utterance for utterance in heard),
                         f"a frame of the flight was spoken: {joined(heard)}")
        heard = pupil.press("Escape", "the flight dismissed", [FLIGHT_STOPPED])


class PageTest:
    """The walk on the page in one browser; a subclass says how to start it."""
    maxDiff = None
    field_role = "entry"

    def setUp(self):
        site = os.environ.get("VRH_SITE")
        if not site:
            self.skipTest("no web site built")
        self.server = SiteServer(site)
        self.home = WORK / type(self).__name__
        shutil.rmtree(self.home, ignore_errors=True)
        self.home.mkdir()
        self.out = open(self.home / "browser.out", "w")
        reader.begin()
        # The flight's walk opens the page on the reference curve's link.
        url = self.server.url + ("#v0=10&k=0.008" if self._testMethodName == "test_a_pupil_hears_the_flight" else "")
        self.browser = subprocess.Popen(self.command(url), stdout=self.out, stderr=subprocess.STDOUT,
                                        env=dict(os.environ, HOME=str(self.home)))

    def tearDown(self):
        self.browser.terminate()
        try:
            self.browser.wait(15)
        except subprocess.TimeoutExpired:
            self.browser.kill()
            self.browser.wait()
        self.out.close()
        self.server.stop()

    def test_a_pupil_hears_the_page(self):
        # The page loads with the focus in v0, its text selected (the field
        # read whole or, while the page is still loading, only its text).
        reader.expect(["10", "selected"], "the page's start")
        reader.settle()
        Pupil(self, self.field_role, False).walk()

    def test_a_pupil_hears_the_flight(self):
        # The start and the landing from the page's live region, no frame.
        reader.expect(["10", "selected"], "the page's start")
        reader.settle()
        pupil = Pupil(self, self.field_role, False)
        pupil.move_to(PICTURE_NAME)
        heard = pupil.press("space", "the flight", [FLIGHT_START, FLIGHT_END])
        pupil.said_once(heard, FLIGHT_START, "the flight")
        pupil.said_once(heard, FLIGHT_END, "the flight")
        self.assertFalse(any("t = " in utterance for utterance in heard),
                         f"a frame of the flight was spoken: {joined(heard)}")


class EnglishPageTest(PageTest):
    """The page in English (#lang=en): Orca is told the language of what it
    speaks, the page's <html lang>, for its voice (Orca 43 logs the language
    each utterance's voice is asked for; its voice then is the configured
    one whatever the language, a choice of Orca's). In Chromium: Firefox
    keeps telling the language the page had when it was loaded (Czech)."""

    def setUp(self):
        site = os.environ.get("VRH_SITE")
        if site and not (pathlib.Path(site) / "lang-en.js").exists():
            self.skipTest("the site has no English")
        super().setUp()

    def command(self, url):
        return super().command(url + ("&" if "#" in url else "#") + "lang=en")

    def test_a_pupil_hears_the_page(self):
        reader.expect(["Enter v0", "10", "selected"], "the English page's start")
        reader.settle()
        start = reader.log.size()
        reader.begin()
        keys("Tab")
        reader.expect(["Draw push button"], "Tab to Draw")
        reader.settle()
        asked = languages_told(start)
        self.assertIn("en", asked, f"the languages Orca was told: {asked}")
        self.assertNotIn("cs", asked)

    def test_a_pupil_hears_the_flight(self):
        # The flight's announcements in English.
        reader.expect(["Enter v0", "10", "selected"], "the English page's start")
        reader.settle()
        pupil = Pupil(self, self.field_role, False)
        pupil.move_to("Graph of height against time")
        heard = pupil.press("space", "the flight", ["Playing the flight: Curve 1, black.", "Landing at 1.63 s."])
        pupil.said_once(heard, "Landing at 1.63 s.", "the flight")


class FirefoxTest(PageTest, unittest.TestCase):
    def command(self, url):
        profile = self.home / "profile"
        profile.mkdir()
        # No first-run pages or questions: the page alone in the window.
        (profile / "user.js").write_text("\n".join(f'user_pref("{name}", {value});' for name, value in [
            ("browser.shell.checkDefaultBrowser", "false"),
            ("browser.startup.homepage_override.mstone", '"ignore"'),
            ("startup.homepage_welcome_url", '""'),
            ("browser.aboutwelcome.enabled", "false"),
            ("datareporting.policy.dataSubmissionEnabled", "false"),
            ("toolkit.telemetry.reportingpolicy.firstRun", "false"),
            ("browser.tabs.warnOnClose", "false"),
            ("dom.disable_beforeunload", "true"),
        ]) + "\n")
        return ["firefox-esr", "--no-remote", "--profile", str(profile), "--kiosk", url]


class ChromiumTest(PageTest, unittest.TestCase):
    def command(self, url):
        return ["chromium", "--no-sandbox", "--force-renderer-accessibility", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--password-store=basic", f"--user-data-dir={self.home / 'profile'}", "--kiosk", url]


class EnglishChromiumTest(EnglishPageTest, ChromiumTest):
    pass


if __name__ == "__main__":
    unittest.main()
