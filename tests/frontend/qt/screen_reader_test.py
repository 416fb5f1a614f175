#!/usr/bin/env python3
"""Starts the real program under a window manager with a real screen reader, Orca, whose speech
goes to a sink that records it (speech_sink.py), uses the window from the keyboard as a person
does, and checks the words the screen reader says after each step: the frame's title, each
field's name and whole text, the result after each press of the button, no stale result after an
entry changed, and the error box's message. What was said after each step is written to
transcript.txt beside a screenshot, and printed when a check fails.

    xvfb-run -a dbus-run-session -- python3 screen_reader_test.py \\
        PATH/TO/Pendulix openbox-rc.xml OUTPUT_DIR

Run by the system's Python, which has GObject introspection (python3-gi), Orca's own too.
"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import time

from gi.repository import Gio, GLib

from form_table import CAPTION, CONTROLS, announced, tab_stop_after, tabs_from
from speech_sink import SpeechSink
from x_display import (Checks, close_and_wait_for_exit, find_window, keys, screenshot,
                       start_window_manager, type_text, whole_name)

# The entries' fields and the button, as the window's behaviour binds them.
FIELDS = {"A": "Edit1", "B": "Edit2", "C": "Edit3"}
BUTTON_CONTROL = "Button1"
DIVISION_BY_ZERO = "Floating point division by zero."
# How long the screen reader may take to say what a step should make it say; a step whose words
# never come costs this once, so a broken program still fails within a minute.
SPEECH_SECONDS = 8
# A screen reader says a step's words in a burst: once it has been quiet this long, it is done.
QUIET_SECONDS = 0.5
# Where a word must not be said, the screen reader is given longer to say it.
SILENCE_SECONDS = 1.5
# Orca keeps what it generated for an object, its description among it, for up to 2 s before it
# asks the program again (Orca 48): coming back sooner, a person hears what was true then.
ORCA_PRESENTATION_SECONDS = 2.5


def words(text: str) -> str:
    return " ".join(text.split())


def said_name(control: str) -> str:
    """The control's accessible name as a screen reader says it, its double spaces not kept."""
    return words(CONTROLS[control]["accessibleName"])


NAMES = {field: said_name(control) for field, control in FIELDS.items()}
BUTTON = said_name(BUTTON_CONTROL)
FIELD_OF = {control: field for field, control in FIELDS.items()}


def says_number(text: str, number: str) -> bool:
    """Whether number is said whole, not as the head or the tail of a longer one."""
    return re.search(rf"(?<![\d.,]){re.escape(number)}(?![\d.,]*\d)", text) is not None


def turn_screen_reader_on() -> None:
    """What the desktop does when the user turns a screen reader on (Orca itself only turns the
    accessibility bus on): toolkits then open their side of the bus."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                         GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 5000, None)


def field_read(name: str):
    """Whether a field has been read: its name, then its text, which the keyboard selected."""
    return lambda said: name in said and "selected" in said.split(name, 1)[1]


def echoed(said: str, typed: str) -> bool:
    """Whether the screen reader has echoed each key typed (its default), so that the echo is
    not taken for the words of the next step."""
    return typed in said.replace(" ", "")


class Ended(Exception):
    """The screen reader or the program ended in the middle of the test."""


class ScreenReader:
    """Orca on the test's display and session bus, speaking into a sink."""

    def __init__(self, home: pathlib.Path, out_dir: pathlib.Path) -> None:
        self.sink = SpeechSink(str(home / "speech.sock"))
        self.steps: list[tuple[str, list]] = []
        # What must keep running while the steps are taken, with what to call it.
        self.watched: list[tuple[str, subprocess.Popen]] = []
        self.runtime = runtime = home / "runtime"
        runtime.mkdir(mode=0o700)
        env = dict(os.environ, HOME=str(home), XDG_CONFIG_HOME=str(home / "config"),
                   XDG_DATA_HOME=str(home / "data"), XDG_CACHE_HOME=str(home / "cache"),
                   XDG_RUNTIME_DIR=str(runtime), GSETTINGS_BACKEND="memory", LC_ALL="C.UTF-8",
                   SPEECHD_ADDRESS=self.sink.address,
                   # Were the sink unreachable, no real speech server may start in its place.
                   SPEECHD_CMD="/bin/false")
        env.pop("LANGUAGE", None)
        self.log = open(out_dir / "orca.log", "w")
        # Fresh preferences: the first start keeps the defaults and asks nothing. The debug log is
        # written in blocks, so it only helps to see why; the words come from the sink.
        self.process = subprocess.Popen(
            ["orca", "--user-prefs", str(home / "orca"),
             "--debug-file", str(out_dir / "orca-debug.txt")],
            env=env, stdout=self.log, stderr=subprocess.STDOUT)
        self.watched.append(("the screen reader", self.process))

    def ended(self) -> str | None:
        return next((f"{name} ended with exit code {process.returncode}"
                     for name, process in self.watched if process.poll() is not None), None)

    def step(self, title: str, action, expected=None, seconds: float = SPEECH_SECONDS,
             quiet: float = QUIET_SECONDS) -> str:
        """Does action and gives what was said after it, whitespace collapsed, once expected
        (a test of those words) holds or the time is up, and the speech has stopped for quiet
        seconds."""
        start = self.sink.mark()
        action()
        # A single character or key is sent apart from text, and is said all the same.
        said = lambda: words(" ".join(u.text for u in self.sink.since(start) if u.kind != "icon"))
        if expected is not None:
            self.sink.wait_for(start, lambda _: expected(said()) or self.ended(), seconds)
        self.sink.wait_for_quiet(quiet, seconds)
        self.steps.append((title, self.sink.since(start)))
        if ended := self.ended():
            raise Ended(f"{ended} at the step «{title}»")
        return said()

    def transcript(self) -> str:
        return "".join(f"## {title}\n" + "".join(f"    {u}\n" for u in utterances)
                       for title, utterances in self.steps)

    def stop(self) -> None:
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()
        self.sink.close()


SKIPPED = 77


def other_screen_readers() -> list[str]:
    """Orca runs once for a user, on every display: the process ids of one running already."""
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True,
                          text=True, timeout=10).stdout.split()


def main() -> int:
    program, rc_file, out_dir = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    # Another Orca would stop this one, and replacing it would silence a person's screen reader.
    if running := other_screen_readers():
        print(f"skipped: Orca runs already for this user (process {', '.join(running)}); the "
              "test starts its own only where none runs")
        return SKIPPED
    out_dir.mkdir(parents=True, exist_ok=True)
    check = Checks()
    manager = start_window_manager(rc_file)
    home = tempfile.TemporaryDirectory(prefix="screen-reader-")
    # Toolkits open their side of the accessibility bus only while a screen reader is on.
    turn_screen_reader_on()
    reader = ScreenReader(pathlib.Path(home.name), out_dir)
    process = None
    try:
        started = reader.step("the screen reader starts", lambda: None,
                              lambda said: "Screen reader on" in said, 30)
        if not check("Screen reader on" in started,
                     f"the screen reader starts and speaks into the sink (said «{started}»)"):
            return 1

        env = dict(os.environ, LC_ALL="C", XDG_RUNTIME_DIR=str(reader.runtime))
        env.pop("QT_QPA_PLATFORM", None)
        process = subprocess.Popen([program], env=env)
        reader.watched.append(("the program", process))
        said = reader.step("the window appears", lambda: None,
                           lambda said: CAPTION in said and NAMES["A"] in said, 20)
        check(CAPTION in said, f"the window appearing, its title «{CAPTION}» is said "
                               f"(said «{said}»)")
        check(NAMES["A"] in said, f"the focus in A, «{NAMES['A']}» is said (said «{said}»)")

        # The entries typed, each field named as Tab reaches it along the tab cycle, up to the
        # button.
        entries = {"A": "4", "B": "1500", "C": "3000"}
        for steps in range(tabs_from(FIELDS["A"], BUTTON_CONTROL)):
            field = FIELD_OF[tab_stop_after(FIELDS["A"], steps)]
            next_name, text = said_name(tab_stop_after(FIELDS[field])), entries[field]
            reader.step(f"{text} typed into {field}", lambda: type_text(text),
                        lambda said: echoed(said, text))
            said = reader.step("Tab", lambda: keys("Tab"), lambda said: next_name in said)
            check(next_name in said, f"Tab from {field}: «{next_name}» is said (said «{said}»)")

        result = words(announced("1,125,000.00"))
        for press in ("first", "second"):
            said = reader.step(f"Enter, {press} press", lambda: keys("Return"),
                               lambda said: result in said)
            check(result in said, f"Enter on the button, {press} press: «{result}» is said "
                                  f"(said «{said}»)")

        # Each field read whole, its name and its text, when the focus comes back to it: back
        # two along the tab cycle, and round again to A.
        reached = BUTTON_CONTROL
        for key in ["shift+Tab"] * 2 + ["Tab"] * (2 + tabs_from(BUTTON_CONTROL, FIELDS["A"])):
            reached = tab_stop_after(reached, 1 if key == "Tab" else -1)
            field, name = FIELD_OF.get(reached), said_name(reached)
            said = reader.step(key, lambda: keys(key),
                               field_read(name) if field else lambda said: name in said)
            if field:
                text = entries[field]
                check(name in said, f"{key} back to {field}: «{name}» is said (said «{said}»)")
                check(says_number(said.split(name, 1)[-1], text),
                      f"{key} back to {field}: its text «{text}» is said whole after its name "
                      f"(said «{said}»)")

        # A changed, the button no longer holds the old result, and the next press says the new.
        reader.step("8 typed into A", lambda: type_text("8"),
                    lambda said: echoed(said, "8"))
        # The button was presented with the result a moment ago: past Orca's own memory of it,
        # what is said is what the program now tells.
        time.sleep(ORCA_PRESENTATION_SECONDS)
        to_button = ["Tab"] * tabs_from(FIELDS["A"], BUTTON_CONTROL)
        said = reader.step("Tab to the button", lambda: keys(*to_button),
                           lambda said: BUTTON in said, quiet=SILENCE_SECONDS)
        check(BUTTON in said and "1,125,000.00" not in said,
              f"A changed, back on the button the old result is not said (said «{said}»)")
        result = words(announced("562,500.00"))
        said = reader.step("Enter", lambda: keys("Return"), lambda said: result in said)
        check(result in said, f"Enter with A = 8: «{result}» is said (said «{said}»)")

        # A division by zero: the box's message is said, Enter closes the box, nothing is lost.
        reader.step("Tab to A", lambda: keys(*["Tab"] * tabs_from(BUTTON_CONTROL, FIELDS["A"])),
                    lambda said: NAMES["A"] in said)
        reader.step("0 typed into A", lambda: type_text("0"),
                    lambda said: echoed(said, "0"))
        entries["A"] = "0"
        reader.step("Tab to the button", lambda: keys(*to_button),
                    lambda said: BUTTON in said)
        said = reader.step("Enter", lambda: keys("Return"), lambda said: DIVISION_BY_ZERO in said)
        check(DIVISION_BY_ZERO in said, f"Enter with A = 0: the box's «{DIVISION_BY_ZERO}» is "
                                        f"said (said «{said}»)")
        screenshot("root", out_dir / "screen-reader.png")
        said = reader.step("Enter on the box", lambda: keys("Return"),
                           lambda said: BUTTON in said)
        check(BUTTON in said, f"Enter closes the box, the focus back on «{BUTTON}» "
                              f"(said «{said}»)")
        # Back along the tab cycle over every field to A.
        for steps in range(1, tabs_from(FIELDS["A"], BUTTON_CONTROL) + 1):
            field = FIELD_OF[tab_stop_after(BUTTON_CONTROL, -steps)]
            name, text = NAMES[field], entries[field]
            said = reader.step("shift+Tab", lambda: keys("shift+Tab"), field_read(name))
            check(name in said and says_number(said.split(name, 1)[-1], text),
                  f"after the box, {field} still holds «{text}» (said «{said}»)")

        window = find_window(whole_name(CAPTION), time.monotonic() + 5)
        code = close_and_wait_for_exit(window, process) if window else None
        check(code == 0, f"closing the window ends the program with exit code 0 (got {code})")
    except Ended as ended:
        check(False, str(ended))
    finally:
        if process is not None and process.poll() is None:
            process.kill()
            process.wait()
        reader.stop()
        manager.terminate()
        manager.wait(timeout=10)
        (out_dir / "transcript.txt").write_text(reader.transcript())
        home.cleanup()
    if check.failures:
        print("What the screen reader said after each step:\n" + reader.transcript())
    print(f"transcript, screenshot and the screen reader's logs in {out_dir}")
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
