# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
"""The desktop program through AT-SPI, the way Orca reads it: the picture's
accessible description after drawings, an erase and an error, the red
result labels' accessible names, and what a review of the window finds (the
picture an image, no caption or unit said twice), and the language it
tells in each of its languages. screen_reader.py hears what Orca says of it
all.

Runs inside run_desktop_a11y.sh (an X server and a D-Bus session); settings
from the environment:
  VRH_PROGRAM  the built desktop program
  VRH_WORK     a folder for the program's output
"""

import contextlib
import os
import pathlib
import shutil
import subprocess
import time
import unittest

import pyatspi
from gi.repository import Gio, GLib

PICTURE_NAME = "Graf výšky v závislosti na čase"
EMPTY = "Obrázek je prázdný."
REFERENCE = ("Křivka 1, černá: v0 = 10, k = 0.008; nejvyšší bod 3.64 m v čase 0.81 s; "
             "dopad v čase 1.63 s.")
NO_RESISTANCE = ("Křivka 2, zelená: v0 = 10, k = 0; nejvyšší bod 4.98 m v čase 1.00 s; "
                 "dopad v čase 2.00 s.")
NO_FIRST_POINT = ("Křivka 1, černá: v0 = 0, k = 0.008; kreslení skončilo chybou dřív, než vznikl první bod: "
                  "Invalid floating point operation.")
FLOATING_POINT_ERROR = "Invalid floating point operation."

# Steps, as a pupil goes through the form: "draw", "new" and "erase" press
# "Kreslení", "Nové zadání" and "Mazání"; "v0=…" and "k=…" set a field's
# text; "ok" answers the box that came up.
#   (scenario, steps, the picture's description line by line, the boxes' texts)
SCENARIOS = [
    ("at start", [], [EMPTY], []),
    ("the initial inputs, then k = 0", ["draw", "new", "k=0", "draw"], [REFERENCE, NO_RESISTANCE], []),
    ("two curves erased", ["draw", "new", "k=0", "draw", "erase"], [EMPTY], []),
    ("v0 = 0 stops before the first point", ["v0=0", "draw", "ok"], [NO_FIRST_POINT], [FLOATING_POINT_ERROR]),
    ("after an erase the count starts again",
     ["draw", "new", "k=0", "draw", "erase", "v0=0", "k=0.008", "draw", "ok"],
     [NO_FIRST_POINT], [FLOATING_POINT_ERROR]),
]

# The red labels' accessible names, found at start by their names for an
# empty text.
#   (scenario, steps, t_v's name, h_max's name)
RESULT_NAMES = [
    ("at start", [], "t_v", "h_max"),
    ("the initial inputs", ["draw"], "t_v = 1.02 s", "h_max = 5.10 m"),
    ("erased", ["draw", "erase"], "t_v", "h_max"),
]

BUTTONS = {"draw": "Kreslení", "new": "Nové zadání", "erase": "Mazání"}
FIELDS = {"v0": "Zadejte v0", "k": "Zadejte k"}
DESCRIPTION_CHANGED = "object:property-change:accessible-description"
LISTENED = (DESCRIPTION_CHANGED, "object:property-change:accessible-name")
# Generous: the machine is shared, and a sanitizer build is slow.
WAIT_SECONDS = 30.0


def pump():
    """Delivers the AT-SPI events that have come in."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_until(condition, what):
    """The condition's first true value. An object that goes away while it
    is read (the program's tree changes as it runs) counts as not yet."""
    end = time.monotonic() + WAIT_SECONDS
    last_error = None
    while True:
        pump()
        try:
            result = condition()
        except GLib.Error as error:
            result, last_error = None, error
        if result:
            return result
        if time.monotonic() > end:
            raise AssertionError(f"timed out waiting for {what}" + (f" (last: {last_error})" if last_error else ""))
        time.sleep(0.02)


def announce_screen_reader():
    """Tells the desktop that a screen reader runs, as Orca does; Qt turns
    its AT-SPI bridge on when it sees this."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, -1, None)


class ScreenReaderEvents:
    """The name- and description-change events, which a screen reader
    listens for (and so libatspi keeps names and descriptions in its cache,
    as it does for Orca): the picture's description-change events are kept."""

    def __init__(self):
        self.sources = []
        pyatspi.Registry.registerEventListener(self.heard, *LISTENED)

    def heard(self, event):
        if event.type == DESCRIPTION_CHANGED:
            self.sources.append(event.source)

    def stop(self):
        pyatspi.Registry.deregisterEventListener(self.heard, *LISTENED)

    def clear(self):
        pump()
        self.sources.clear()


class Program:
    """The running program, as its accessible objects on the bus."""

    def __init__(self, application, events):
        self.application = application
        self.events = events
        # The window's controls come on the bus a moment after the program.
        self.picture = wait_until(lambda: pyatspi.findDescendant(application, lambda a: a.name == PICTURE_NAME),
                                  "the picture among the program's accessible objects")

    def find(self, predicate, what, root=None):
        found = pyatspi.findDescendant(root or self.application, predicate)
        if found is None:
            raise AssertionError(f"no {what} among the program's accessible objects")
        return found

    def button(self, name, root=None):
        return self.find(lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == name,
                         f"button '{name}'", root)

    def field(self, name):
        return self.find(lambda a: a.getRole() == pyatspi.ROLE_TEXT and a.name == FIELDS[name],
                         f"field '{FIELDS[name]}'")

    def label(self, name):
        return self.find(lambda a: a.getRole() == pyatspi.ROLE_LABEL and a.name == name, f"label '{name}'")

    def description(self):
        return self.picture.description.split("\n")

    def open_box(self):
        for window in self.application:
            try:
                if window is not None and window.getRole() == pyatspi.ROLE_ALERT and \
                        window.getState().contains(pyatspi.STATE_SHOWING):
                    return window
            except GLib.Error:
                pass  # a box that has just closed, still listed
        return None

    @staticmethod
    def press(button):
        action = button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press"))

    def press_and_wait_for_description(self, name):
        self.events.clear()
        self.press(self.button(name))
        wait_until(lambda: any(source == self.picture for source in self.events.sources),
                   f"the picture's description-change event after '{name}'")

    def step(self, step, box_texts):
        """Takes one step and waits for its effect. Every "draw" and "erase"
        here changes the picture, so its description changes too."""
        if step in ("draw", "erase"):
            self.press_and_wait_for_description(BUTTONS[step])
        elif step == "new":
            k = self.field("k").queryText()
            self.press(self.button(BUTTONS[step]))
            wait_until(lambda: k.characterCount == 0, "'Nové zadání' to empty the k field")
        elif step == "ok":
            box = wait_until(self.open_box, "the box to come up")
            box_texts.append(self.find(lambda a: a.getRole() == pyatspi.ROLE_LABEL, "text in the box", box).name)
            self.press(self.button("OK", box))
            wait_until(lambda: self.open_box() is None, "the box to close")
        else:
            field, text = step.split("=", 1)
            accessible = self.field(field)
            if not accessible.queryEditableText().setTextContents(text):
                raise AssertionError(f"the {field} field refused the text '{text}'")
            wait_until(lambda: accessible.queryText().getText(0, -1) == text, f"the {field} field to read '{text}'")


def find_application(pid):
    for application in pyatspi.Registry.getDesktop(0):
        try:
            if application is not None and application.get_process_id() == pid:
                return application
        except GLib.Error:
            pass  # a program that has just ended, still listed
    return None


@contextlib.contextmanager
def running_program(events, log_name, arguments=()):
    work = pathlib.Path(os.environ["VRH_WORK"])
    log = open(work / log_name, "w")
    # Settings of the run's own (the view "Pro projektor"), fresh each time:
    # the user's are neither read nor changed.
    config = work / f"config-{log_name}"
    shutil.rmtree(config, ignore_errors=True)
    config.mkdir()
    process = subprocess.Popen([os.environ["VRH_PROGRAM"], *arguments], stdout=log, stderr=subprocess.STDOUT,
                               env=dict(os.environ, XDG_CONFIG_HOME=str(config)))
    try:
        wait_until(lambda: process.poll() is not None or find_application(process.pid),
                   "the program on the accessibility bus")
        if process.poll() is not None:
            raise AssertionError(f"the program ended at start with {process.returncode}")
        program = Program(find_application(process.pid), events)
        yield program
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        log.close()


def setUpModule():
    announce_screen_reader()


class PictureDescriptionTest(unittest.TestCase):
    maxDiff = None

    def setUp(self):
        self.events = ScreenReaderEvents()

    def tearDown(self):
        self.events.stop()

    def test_description_follows_the_picture(self):
        for number, (scenario, steps, sentences, boxes) in enumerate(SCENARIOS):
            with self.subTest(scenario), running_program(self.events, f"description-{number}.log") as program:
                box_texts = []
                for step in steps:
                    program.step(step, box_texts)
                self.assertEqual(program.description(), sentences)
                self.assertEqual(box_texts, boxes)
                self.assertIsNone(program.open_box(), "a box is still open")

    def test_result_labels_name_the_results(self):
        for number, (scenario, steps, time_name, height_name) in enumerate(RESULT_NAMES):
            with self.subTest(scenario), running_program(self.events, f"labels-{number}.log") as program:
                time_label, height_label = program.label("t_v"), program.label("h_max")
                for step in steps:
                    program.step(step, [])
                self.assertEqual((time_label.name, height_label.name), (time_name, height_name))


def a11y_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)


def application_locale(pid):
    """What the program of that process answers to AT-SPI's
    Application.GetLocale (LC_MESSAGES)."""
    bus = a11y_bus()
    names = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ListNames", None,
                          GLib.VariantType.new("(as)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    for name in names:
        if not name.startswith(":"):
            continue
        try:
            owner = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)),
                                  GLib.VariantType.new("(u)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
        except GLib.Error:
            continue
        if owner == pid:
            return bus.call_sync(name, "/org/a11y/atspi/accessible/root", "org.a11y.atspi.Application", "GetLocale",
                                 GLib.Variant("(u)", (5,)), GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE,
                                 5000, None).unpack()[0]
    raise AssertionError(f"no connection of process {pid} on the accessibility bus")


class LanguageTest(unittest.TestCase):
    """The language a screen reader is told, for its voice: the
    application's locale (Application.GetLocale, which Qt 6.4 answers with
    the default QLocale) and the entry fields' text attribute "language"
    (which Orca reads). Qt 6.4 answers no object's Locale property, so
    that every other object tells none."""

    def test_each_language_is_told(self):
        cases = [("Czech at start", (), "cs_CZ", "cs", "Zadejte v0"),
                 ("English", ("--lang=en",), "en_US", "en", "Enter v0"),
                 ("Ukrainian", ("--lang=uk",), "uk_UA", "uk", "Введіть v0")]
        work = pathlib.Path(os.environ["VRH_WORK"])
        for scenario, arguments, locale, language, field_name in cases:
            with self.subTest(scenario):
                config = work / "config-language"
                shutil.rmtree(config, ignore_errors=True)
                config.mkdir()
                with open(work / "language.log", "w") as log:
                    process = subprocess.Popen([os.environ["VRH_PROGRAM"], *arguments], stdout=log,
                                               stderr=subprocess.STDOUT, env=dict(os.environ, XDG_CONFIG_HOME=str(config)))
                    try:
                        application = wait_until(lambda: find_application(process.pid), "the program")
                        field = wait_until(lambda: pyatspi.findDescendant(
                            application, lambda a: a.getRoleName() == "text" and a.name == field_name), field_name)
                        self.assertEqual(application_locale(process.pid), locale)
                        attributes, start, end = field.queryText().getAttributeRun(0)
                        self.assertEqual((attributes, start, end), ([f"language:{language}"], 0, 2))
                    finally:
                        process.terminate()
                        process.wait(10)


class WindowReviewTest(unittest.TestCase):
    """What a screen reader's review of the window finds: the showing
    objects, as Orca's flat review reads them."""

    def setUp(self):
        self.events = ScreenReaderEvents()

    def tearDown(self):
        self.events.stop()

    def test_captions_and_units_that_the_results_say_are_left_out(self):
        with running_program(self.events, "review.log") as program:
            program.step("draw", [])
            labels = pyatspi.findAllDescendants(program.application, lambda a: a.getRole() == pyatspi.ROLE_LABEL)
            showing = [a.name.strip() for a in labels if a.getState().contains(pyatspi.STATE_SHOWING)]
            for said_by_neighbour in ("Zadejte v0", "Zadejte k", "t_v =", "h_max =", "s", "m"):
                self.assertNotIn(said_by_neighbour, showing)
            for kept in ("t_v = 1.02 s", "h_max = 5.10 m", "m/s"):
                self.assertIn(kept, showing)

    def test_the_picture_is_an_image_that_tab_reaches(self):
        with running_program(self.events, "picture.log") as program:
            state = program.picture.getState()
            self.assertEqual(program.picture.getRole(), pyatspi.ROLE_IMAGE)
            for expected in (pyatspi.STATE_ENABLED, pyatspi.STATE_SENSITIVE, pyatspi.STATE_FOCUSABLE,
                             pyatspi.STATE_SHOWING):
                self.assertTrue(state.contains(expected), pyatspi.stateToString(expected))


class ProjectorViewTest(unittest.TestCase):
    """"Zobrazení › Pro projektor" as a screen reader finds it: a checkable
    menu item, checked for a link's "p=1", the picture's description naming
    the projector's colours; chosen, it is unchecked and the description
    names the usual ones again."""

    def setUp(self):
        self.events = ScreenReaderEvents()

    def tearDown(self):
        self.events.stop()

    def test_a_checkable_item_whose_colours_the_description_names(self):
        with running_program(self.events, "projector.log", ["v0=10&k=0.008,0,0.1&p=1"]) as program:
            wait_until(lambda: len(program.description()) == 3, "the link's three curves")
            self.assertTrue(program.description()[2].startswith("Křivka 3, oranžová: v0 = 10, k = 0.1;"),
                            program.description()[2])
            # Qt 6.4's bridge gives a checkable action the menu item's role
            # with the checked state, which Orca says ("zaškrtnuto").
            item = program.find(lambda a: a.getRole() == pyatspi.ROLE_MENU_ITEM and a.name == "Pro projektor",
                                "menu item 'Pro projektor'")
            self.assertTrue(item.getState().contains(pyatspi.STATE_CHECKED))
            program.find(lambda a: a.getRole() == pyatspi.ROLE_MENU_ITEM and a.name == "Zobrazení",
                         "the menu bar's item 'Zobrazení'")
            self.events.clear()
            action = item.queryAction()
            action.doAction(0)
            wait_until(lambda: program.description()[2].startswith("Křivka 3, žlutá: "),
                       "the description in the usual colours")
            wait_until(lambda: not item.getState().contains(pyatspi.STATE_CHECKED), "the item unchecked")


# The probe's readouts as the keys move it, the picture focused: the curve
# drawn last at its start, at its top, then the curve before at that column.
PROBE_KEYS = [
    ("Right", "Křivka 2, zelená: t = 0.00 s, h = 0.00 m, v = 10.00 m/s"),
    ("ctrl+Left", "Křivka 2, zelená: t = 1.00 s, h = 4.98 m, v = 0.01 m/s"),
    ("Up", "Křivka 1, černá: t = 1.00 s, h = 3.47 m, v = -1.86 m/s"),
]


class ProbeReadoutTest(unittest.TestCase):

    def setUp(self):
        self.events = ScreenReaderEvents()

    def tearDown(self):
        self.events.stop()

    def test_the_readout_is_heard(self):
        """The curves of a link on the command line; the picture focused, each
        arrow key's readout comes up as a label's name, and the picture's
        description stays as it was."""
        with running_program(self.events, "probe.log", ["v0=10&k=0.008,0"]) as program:
            wait_until(lambda: program.description() == [REFERENCE, NO_RESISTANCE], "the link's two curves")
            program.picture.queryComponent().grabFocus()
            wait_until(lambda: program.picture.getState().contains(pyatspi.STATE_FOCUSED), "the picture's focus")
            for key, readout in PROBE_KEYS:
                subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
                wait_until(lambda: pyatspi.findDescendant(
                    program.application, lambda a: a.getRole() == pyatspi.ROLE_LABEL and a.name == readout),
                    f"the readout '{readout}' after {key}")
            self.assertEqual(program.description(), [REFERENCE, NO_RESISTANCE])


if __name__ == "__main__":
    unittest.main()
