#!/usr/bin/env python3
"""Starts the real program under a window manager with a session accessibility bus and uses it as
a screen reader does: reads the window's tree through AT-SPI, fills the fields and presses the
button through it, listens for what a screen reader would present, and copies the result with
Ctrl+C and Ctrl+Insert on the button, reading the clipboard back from another program.

    xvfb-run -a dbus-run-session -- python3 accessibility_test.py \\
        PATH/TO/Pendulix openbox-rc.xml OUTPUT_DIR

Run by the system's Python, which has the AT-SPI client library (gir1.2-atspi-2.0).
"""
import os
import pathlib
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

from form_table import CAPTION, announced, labels_for, of_kind, tab_stop_after  # noqa: E402
from x_display import (Checks, close_and_wait_for_exit, find_window, keys, run,  # noqa: E402
                       screenshot, start_window_manager, whole_name)

RESULT = "1,125,000.00"
# Each field with its accessible name, and the button, as the form's table names them.
FIELDS = [(field["name"], field["accessibleName"]) for field in of_kind("edit")]
[BUTTON] = of_kind("button")
DESCRIPTION_CHANGED = "object:property-change:accessible-description"
# What screen readers speak of their own accord: Qt 6.8 announces a text, and before it an object
# of the role notification shows itself with the text as its name.
ANNOUNCEMENT = "object:announcement"
SHOWING_CHANGED = "object:state-changed:showing"
EVENTS = (DESCRIPTION_CHANGED, ANNOUNCEMENT, SHOWING_CHANGED)


def turn_screen_reader_on() -> None:
    """What a screen reader does when it starts: toolkits then open their side of the bus."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                         GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 5000, None)


def wait_until(condition, seconds: float = 10):
    """Handles the bus's events until condition() gives something true; that, or None."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        value = condition()
        if value or time.monotonic() > deadline:
            return value or None
        time.sleep(0.02)


def children(accessible) -> list:
    return [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]


def role(accessible) -> Atspi.Role:
    """By the role itself: its display name differs between releases of AT-SPI."""
    return accessible.get_role()


def description(accessible) -> str:
    """As the program gives it now, not as the library remembers it from the last event."""
    accessible.clear_cache()
    return accessible.get_description()


def targets(accessible, relation: Atspi.RelationType) -> list:
    return [r.get_target(i) for r in accessible.get_relation_set()
            if r.get_relation_type() == relation for i in range(r.get_n_targets())]


def focused(accessible) -> bool:
    return accessible.get_state_set().contains(Atspi.StateType.FOCUSED)


def press(button) -> None:
    names = [button.get_action_name(i) for i in range(button.get_n_actions())]
    button.do_action(names.index("Press"))


def clipboard() -> str:
    """What another program pastes; empty while nobody holds the clipboard."""
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                          text=True, timeout=10).stdout


class Events:
    """What the program tells a screen reader to present, as (kind, text): "announced" for a text
    to speak (an announcement, or a notification shown), "described" for a description change,
    which a screen reader speaks too when it comes from the focused control."""

    def __init__(self) -> None:
        self.seen: list[tuple[str, str]] = []
        self.listener = Atspi.EventListener.new(self._on_event)
        for event in EVENTS:
            self.listener.register(event)

    def _on_event(self, event) -> None:
        if event.type.startswith(DESCRIPTION_CHANGED):
            # Qt's bridge sends the object, not the text: the text is what the library now
            # remembers of it.
            text = event.any_data if isinstance(event.any_data, str) else \
                event.source.get_description()
            self.seen.append(("described", text))
        elif event.type.startswith(ANNOUNCEMENT):
            self.seen.append(("announced", str(event.any_data)))
        elif event.detail1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
            event.source.clear_cache()
            self.seen.append(("announced", event.source.get_name()))

    def mark(self) -> int:
        """Where the events from now on begin: take it before the step that causes them, since
        the library takes events in while it waits for an answer from the program."""
        return len(self.seen)

    def since(self, start: int, wait_for: str | None = None) -> list[tuple[str, str]]:
        """What was presented since start; first waiting until wait_for is announced, and then a
        moment for anything that would follow it."""
        if wait_for is not None:
            wait_until(lambda: ("announced", wait_for) in self.seen[start:])
        wait_until(lambda: False, 0.3)
        return self.seen[start:]

    def deregister(self) -> None:
        for event in EVENTS:
            self.listener.deregister(event)


def main() -> int:
    program, rc_file, out_dir = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    out_dir.mkdir(parents=True, exist_ok=True)
    check = Checks()

    manager = start_window_manager(rc_file)
    turn_screen_reader_on()
    Atspi.init()
    events = Events()
    env = dict(os.environ, LC_ALL="C")
    env.pop("QT_QPA_PLATFORM", None)
    process = subprocess.Popen([program], env=env)
    try:
        desktop = Atspi.get_desktop(0)
        app = wait_until(lambda: next((a for a in children(desktop) if a is not None
                                       and a.get_process_id() == process.pid
                                       and a.get_child_count() > 0), None), 20)
        if not check(app is not None, "the program appears on the accessibility bus"):
            return 1
        windows = children(app)
        check([(role(w), w.get_name()) for w in windows] == [(Atspi.Role.FRAME, CAPTION)],
              f"one window, a frame named «{CAPTION}» "
              f"(got {[(w.get_role_name(), w.get_name()) for w in windows]})")
        frame = windows[0]
        controls = {(role(c), c.get_name()): c for c in children(frame)}

        fields = {}
        for field, name in FIELDS:
            accessible = controls.get((Atspi.Role.TEXT, name))
            if not check(accessible is not None, f"{field} is an entry named «{name}»"):
                continue
            fields[field] = accessible
            labels = targets(accessible, Atspi.RelationType.LABELLED_BY)
            naming = [label["accessibleName"] for label in labels_for(field)]
            said = "», «".join(naming)
            check([(role(label), label.get_name()) for label in labels]
                  == [(Atspi.Role.LABEL, label) for label in naming],
                  f"{field} is labelled by the label «{said}»")
            check(all(targets(label, Atspi.RelationType.LABEL_FOR) == [accessible]
                      for label in labels), f"the label «{said}» is the label for {field}")
        button_name = BUTTON["accessibleName"]
        button = controls.get((Atspi.Role.PUSH_BUTTON, button_name))
        if not check(button is not None and len(fields) == len(FIELDS),
                     f"a push button named «{button_name}»"):
            return 1

        typed = {"Edit1": "4", "Edit2": "1500", "Edit3": "3000"}
        for field, text in typed.items():
            fields[field].set_text_contents(text)
        button.grab_focus()
        check(wait_until(lambda: focused(button)), "the button takes the focus")

        spoken = announced(RESULT)
        for press_number in ("pressed", "pressed again"):
            start = events.mark()
            press(button)
            presented = events.since(start, spoken)
            check(presented == [("announced", spoken)] and focused(button),
                  f"{press_number}, «{spoken}» is announced once and nothing else is presented, "
                  f"the focus kept on the button (got {presented})")
            check(description(button) == spoken,
                  f"{press_number}, the button describes the result (got «{description(button)}»)")
        # Through the text interface, whose shorthand on the object newer releases took away.
        check(Atspi.Text.get_text(fields["Edit4"], 0, -1) == RESULT,
              f"the result field shows «{RESULT}»")

        start = events.mark()
        typed["Edit3"] = "30000"
        fields["Edit3"].set_text_contents(typed["Edit3"])
        presented = events.since(start)
        # Told, for a screen reader that remembers descriptions from the events; nothing to speak.
        check(description(button) == "" and presented == [("described", "")],
              f"an entry changed, the button describes no result any more, which is told but "
              f"leaves nothing to speak (got «{description(button)}», {presented})")
        notifications = [c for c in children(frame) if role(c) == Atspi.Role.NOTIFICATION]
        check(all(not n.get_state_set().contains(Atspi.StateType.SHOWING) for n in notifications),
              "an entry changed, no notification of the old result is left showing")

        # Each entry's whole text, as a screen reader reads it run by run of its attributes. Qt
        # 6.8's own runs are left as Qt reports them: the screen reader of its release reads the
        # text whole all the same, as the screen-reader test hears.
        toolkit = tuple(int(part) for part in app.get_toolkit_version().split(".")[:2])
        for field, text in typed.items() if toolkit < (6, 8) else []:
            runs, offset, count = [], 0, fields[field].get_character_count()
            while offset < count:
                _, run_start, run_end = fields[field].get_attribute_run(offset, True)
                runs.append((run_start, run_end))
                offset = max(run_end, offset + 1)
            check(runs == [(0, len(text))],
                  f"{field}'s «{text}» is one run of attributes (got {runs})")
        screenshot("root", out_dir / "accessibility.png")

        window = find_window(whole_name(CAPTION), time.monotonic() + 5)
        run("xdotool", "windowactivate", "--sync", str(window))
        check(wait_until(lambda: focused(button)), "the button has the focus in the active window")
        keys("ctrl+c")
        check(wait_until(lambda: clipboard() == RESULT, 5),
              f"Ctrl+C on the button puts «{RESULT}» on the clipboard (got «{clipboard()}»)")
        subprocess.run(["xclip", "-selection", "clipboard"], input="something else", text=True,
                       timeout=10, check=True)
        keys("ctrl+Insert")
        check(wait_until(lambda: clipboard() == RESULT, 5),
              f"Ctrl+Insert on the button puts «{RESULT}» on the clipboard (got «{clipboard()}»)")
        # Two back along the tab cycle, a field the user typed into.
        back = tab_stop_after(BUTTON["name"], -2)
        keys("shift+Tab", "shift+Tab")
        check(wait_until(lambda: focused(fields[back])), f"Shift+Tab twice reaches {back}")
        keys("ctrl+c")
        check(wait_until(lambda: clipboard() == typed[back], 5),
              f"Ctrl+C in {back}, its text selected, copies «{typed[back]}» "
              f"(got «{clipboard()}»)")

        code = close_and_wait_for_exit(window, process)
        check(code == 0, f"closing the window ends the program with exit code 0 (got {code})")
    finally:
        events.deregister()
        if process.poll() is None:
            process.kill()
            process.wait()
        manager.terminate()
        manager.wait(timeout=10)
    print(f"screenshot in {out_dir}")
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
