#!/usr/bin/env python3
"""Starts the real program under a window manager with a session accessibility bus and uses it as
a screen reader does: reads the window's tree through AT-SPI, fills the fields and presses the
button through it, listens for what a screen reader would present, and copies the result with
Ctrl+C on the button, reading the clipboard back from another program.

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

from x_display import (Checks, close_and_wait_for_exit, find_window, keys, run,  # noqa: E402
                       screenshot, start_window_manager)

CAPTION = "Movalquin - Pendulix"
RESULT = "1,125,000.00"
# Each field's accessible name, which is also the caption of the label that names it.
FIELDS = [("Edit1", "Primeiro Valor"), ("Edit2", "Segundo  Valor"), ("Edit3", "Terceiro  Valor"),
          ("Edit4", "X")]
DESCRIPTION_CHANGED = "object:property-change:accessible-description"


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


def role(accessible) -> str:
    return accessible.get_role_name()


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
    """The description changes the program announces, as (source, description at arrival)."""

    def __init__(self) -> None:
        self.seen: list[tuple[object, str]] = []
        self.listener = Atspi.EventListener.new(self._on_event)
        self.listener.register(DESCRIPTION_CHANGED)

    def _on_event(self, event) -> None:
        self.seen.append((event.source, event.source.get_description()))

    def mark(self) -> int:
        """Where the events from now on begin: take it before the step that causes them, since
        the library takes events in while it waits for an answer from the program."""
        return len(self.seen)

    def wait_for(self, start: int, source, what) -> list[str]:
        """The descriptions announced on source since start, until one satisfies what()."""

        def arrived():
            found = [d for s, d in self.seen[start:] if s == source]
            return found if found and what(found[-1]) else None

        return wait_until(arrived) or [d for s, d in self.seen[start:] if s == source]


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
        check([(role(w), w.get_name()) for w in windows] == [("frame", CAPTION)],
              f"one window, a frame named «{CAPTION}» "
              f"(got {[(role(w), w.get_name()) for w in windows]})")
        frame = windows[0]
        controls = {role(c) + ":" + c.get_name(): c for c in children(frame)}

        fields = {}
        for field, name in FIELDS:
            accessible = controls.get("text:" + name)
            if not check(accessible is not None, f"{field} is an entry named «{name}»"):
                continue
            fields[field] = accessible
            labels = targets(accessible, Atspi.RelationType.LABELLED_BY)
            check([(role(label), label.get_name()) for label in labels] == [("label", name)],
                  f"{field} is labelled by the label «{name}»")
            check(all(targets(label, Atspi.RelationType.LABEL_FOR) == [accessible]
                      for label in labels), f"the label «{name}» is the label for {field}")
        button = controls.get("push button:Calcular")
        if not check(button is not None and len(fields) == 4, "a push button named «Calcular»"):
            return 1

        for field, text in [("Edit1", "4"), ("Edit2", "1500"), ("Edit3", "3000")]:
            fields[field].set_text_contents(text)
        button.grab_focus()
        check(wait_until(lambda: focused(button)), "the button takes the focus")

        start = events.mark()
        press(button)
        announced = events.wait_for(start, button, lambda d: RESULT in d)
        check(announced[-1:] == [f"X = {RESULT}"] and focused(button),
              f"pressed, the focused button announces «X = {RESULT}» (got {announced})")
        check(fields["Edit4"].get_text(0, -1) == RESULT, f"the result field shows «{RESULT}»")
        start = events.mark()
        press(button)
        check(events.wait_for(start, button, lambda d: RESULT in d)[-1:] == [f"X = {RESULT}"],
              "pressed again, the button announces the same result again")

        start = events.mark()
        fields["Edit3"].set_text_contents("30000")
        cleared = events.wait_for(start, button, lambda d: d == "")
        check(cleared[-1:] == [""] and button.get_description() == "",
              f"an entry changed, the button describes no result any more (got {cleared})")
        screenshot("root", out_dir / "accessibility.png")

        window = find_window(f"^{CAPTION}$", time.monotonic() + 5)
        run("xdotool", "windowactivate", "--sync", str(window))
        check(wait_until(lambda: focused(button)), "the button has the focus in the active window")
        keys("ctrl+c")
        check(wait_until(lambda: clipboard() == RESULT, 5),
              f"Ctrl+C on the button puts «{RESULT}» on the clipboard (got «{clipboard()}»)")
        keys("shift+Tab", "shift+Tab")
        check(wait_until(lambda: focused(fields["Edit2"])), "Shift+Tab twice reaches Edit2")
        keys("ctrl+c")
        check(wait_until(lambda: clipboard() == "1500", 5),
              f"Ctrl+C in Edit2, its text selected, copies «1500» (got «{clipboard()}»)")

        code = close_and_wait_for_exit(window, process)
        check(code == 0, f"closing the window ends the program with exit code 0 (got {code})")
    finally:
        events.listener.deregister(DESCRIPTION_CHANGED)
        if process.poll() is None:
            process.kill()
            process.wait()
        manager.terminate()
        manager.wait(timeout=10)
    print(f"screenshot in {out_dir}")
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
