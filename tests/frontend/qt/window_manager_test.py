#!/usr/bin/env python3
"""Starts the real program under a window manager (openbox) on a real X server and checks what only
a window manager brings out: the outer frame, title bar included, centred on the desktop; a
maximize by the title bar's button or by a double click on the title bar taken back at once; and
the window's class naming its desktop entry. Screenshots are saved along the way.

    xvfb-run -a -s "-screen 0 1920x1080x24" python3 window_manager_test.py \\
        PATH/TO/Pendulix PATH/TO/com.movalquin.Pendulix.desktop openbox-rc.xml OUTPUT_DIR
"""
import configparser
import os
import pathlib
import shlex
import subprocess
import sys
import time

from form_table import CAPTION
from x_display import (Checks, client_geometry, close_and_wait_for_exit, find_window, keys,
                       property_values, run, screen_size, screenshot, start_window_manager,
                       type_text, whole_name)

# With the title-bar layout of openbox-rc.xml (icon, caption, iconify, maximize, close) in openbox's
# default theme, the maximize button's centre lies this far left of the frame's right edge.
MAXIMIZE_BUTTON_FROM_RIGHT = 28


def frame_extents(window: int, deadline: float) -> tuple[int, int, int, int] | None:
    """The frame's left, right, top and bottom, once the manager has framed the window."""
    while time.monotonic() < deadline:
        extents = property_values(window, "_NET_FRAME_EXTENTS")
        if len(extents) == 4:
            return tuple(int(v) for v in extents)
        time.sleep(0.1)
    return None


def maximized(window: int) -> bool:
    return any("MAXIMIZED" in state for state in property_values(window, "_NET_WM_STATE"))


def main() -> int:
    program, desktop_entry, rc_file = sys.argv[1:4]
    out_dir = pathlib.Path(sys.argv[4])
    out_dir.mkdir(parents=True, exist_ok=True)
    check = Checks()

    manager = start_window_manager(rc_file)
    env = dict(os.environ, LC_ALL="C")
    env.pop("QT_QPA_PLATFORM", None)
    process = subprocess.Popen([program], env=env)
    try:
        window = find_window(whole_name(CAPTION), time.monotonic() + 20)
        if not check(window is not None, f"a window captioned «{CAPTION}» appears"):
            return 1
        extents = frame_extents(window, time.monotonic() + 10)
        if not check(extents is not None, "the window manager frames the window"):
            return 1
        time.sleep(0.3)
        left, right, top, bottom = extents
        x, y, width, height = client_geometry(window)
        outer = (width + left + right, height + top + bottom)
        corner = (x - left, y - top)
        screen_width, screen_height = screen_size()
        centre = (max(screen_width // 2 - outer[0] // 2, 0),
                  max(screen_height // 2 - outer[1] // 2, 0))
        print(f"frame (left, right, top, bottom) = {extents}, outer size {outer[0]} x {outer[1]}, "
              f"on a {screen_width} x {screen_height} desktop", flush=True)
        check(corner == centre, f"the outer frame's corner {corner} is the desktop centre {centre} "
                                f"of the outer size")
        screenshot("root", out_dir / "openbox-start.png")

        title_y = corner[1] + top // 2
        button_x = corner[0] + outer[0] - MAXIMIZE_BUTTON_FROM_RIGHT
        attempts = [
            ("the maximize button", ["click", "1"], button_x),
            ("the maximize button's middle click (vertically)", ["click", "2"], button_x),
            ("the maximize button's right click (horizontally)", ["click", "3"], button_x),
            ("a double click on the title bar", ["click", "--repeat", "2", "--delay", "120", "1"],
             corner[0] + outer[0] // 2),
        ]
        for what, click, click_x in attempts:
            before = client_geometry(window)
            spy = subprocess.Popen(["xprop", "-spy", "-id", str(window), "_NET_WM_STATE"],
                                   stdout=subprocess.PIPE, text=True)
            # The manager decides what a click is on when the pointer arrives, not when it clicks.
            run("xdotool", "mousemove", str(click_x), str(title_y))
            time.sleep(0.3)
            run("xdotool", *click)
            time.sleep(0.7)
            deadline = time.monotonic() + 5
            while time.monotonic() < deadline and (maximized(window)
                                                   or client_geometry(window) != before):
                time.sleep(0.1)
            spy.terminate()
            # The spy prints the state once at the start and again at each change, reading it only
            # then: the maximize may already be taken back when it reads, but not uncounted.
            changes = len(spy.communicate(timeout=5)[0].splitlines()) - 1
            check(changes >= 2, f"{what}: the window manager maximizes the window "
                                f"(its state changed {changes} times)")
            after = client_geometry(window)
            check(not maximized(window) and after == before,
                  f"{what}: the window is back at once, at {before} (now {after})")
        screenshot("root", out_dir / "openbox-after-maximize.png")

        entry = configparser.ConfigParser(interpolation=None)
        entry.read(desktop_entry, encoding="utf-8")
        wm_class = property_values(window, "WM_CLASS")
        startup_class = entry["Desktop Entry"].get("StartupWMClass")
        check(len(wm_class) == 2 and wm_class[1] == startup_class,
              f"the window's class {wm_class} is the desktop entry's StartupWMClass "
              f"{startup_class!r}")
        launched = shlex.split(entry["Desktop Entry"]["Exec"])[0]
        check(launched == pathlib.Path(program).name,
              f"the desktop entry starts this program ({launched})")

        run("xdotool", "windowfocus", "--sync", str(window))
        time.sleep(0.3)
        type_text("1")
        keys("Tab")
        type_text("123456789012345")
        keys("Tab")
        type_text("1000")
        keys("Tab", "Return")
        time.sleep(0.5)
        screenshot(window, out_dir / "openbox-long-result.png")

        code = close_and_wait_for_exit(window, process)
        check(code == 0, f"closing the window ends the program with exit code 0 (got {code})")
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        manager.terminate()
        manager.wait(timeout=10)
    print(f"screenshots in {out_dir}")
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
