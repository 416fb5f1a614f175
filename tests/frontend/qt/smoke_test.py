#!/usr/bin/env python3
"""Starts the real program on a real X server and uses it as a person would.

Run under xvfb-run: finds the window by its caption, checks its client size and that it cannot be
maximized, types a calculation with synthetic keys, provokes one error box, saves screenshots, and
closes the window as a window manager would, expecting exit code 0.

    xvfb-run -a python3 smoke_test.py PATH/TO/Pendulix OUTPUT_DIR
"""
import os
import pathlib
import subprocess
import sys
import time

from form_table import CAPTION, CLIENT_SIZE, CONTROLS, FIRST_FOCUS, tabs_from
from x_display import (Checks, client_geometry, close_and_wait_for_exit, find_window, keys,
                       run, screenshot, type_text, whole_name)

# Left, top, width and height in the client area: the table's, on a screen of the design's density.
EDIT4 = tuple(CONTROLS["Edit4"]["bounds"])
MWM_FUNC_RESIZE, MWM_FUNC_MAXIMIZE, MWM_DECOR_MAXIMIZE = 0x02, 0x10, 0x40


def motif_hints(window: int) -> list[int]:
    out = run("xprop", "-id", str(window), "_MOTIF_WM_HINTS")
    return [int(v.strip(), 16) for v in out.split("=", 1)[1].split(",")]


def edit4_pixels(window: int, path: pathlib.Path) -> bytes:
    screenshot(window, path)
    left, top, width, height = EDIT4
    return subprocess.run(["convert", str(path), "-crop", f"{width}x{height}+{left}+{top}",
                           "+repage", "gray:-"], check=True, capture_output=True,
                          timeout=10).stdout


def changed_pixels(before: bytes, after: bytes) -> int:
    return sum(1 for a, b in zip(before, after) if abs(a - b) > 40)


def press_tab(times: int, key: str = "Tab") -> None:
    if times:
        keys(*[key] * times)


def main() -> int:
    program, out_dir = sys.argv[1], pathlib.Path(sys.argv[2])
    out_dir.mkdir(parents=True, exist_ok=True)
    check = Checks()

    env = dict(os.environ, LC_ALL="C")
    env.pop("QT_QPA_PLATFORM", None)
    process = subprocess.Popen([program, "--ignored-argument"], env=env)
    try:
        window = find_window(whole_name(CAPTION), time.monotonic() + 20)
        check(window is not None, f"a window captioned «{CAPTION}» appears")
        if window is None:
            return 1
        time.sleep(0.3)
        check(client_geometry(window)[2:] == CLIENT_SIZE, f"client size is {CLIENT_SIZE}")
        flags, functions, decorations = motif_hints(window)[:3]
        check(functions & MWM_FUNC_MAXIMIZE == 0 and decorations & MWM_DECOR_MAXIMIZE == 0,
              "the window offers no maximize")
        check(functions & MWM_FUNC_RESIZE != 0, "the window stays sizeable")

        empty = edit4_pixels(window, out_dir / "pendulix-start.png")
        run("xdotool", "windowfocus", "--sync", str(window))
        time.sleep(0.3)
        # A, B and C typed where Tab takes the focus from where the window starts, then Enter on
        # the button.
        at = FIRST_FOCUS
        for field, text in (("Edit1", "4"), ("Edit2", "1500"), ("Edit3", "3000"), ("Button1", "")):
            press_tab(tabs_from(at, field))
            at = field
            if text:
                type_text(text)
        keys("Return")
        time.sleep(0.5)
        result = edit4_pixels(window, out_dir / "pendulix.png")
        check(changed_pixels(empty, result) > 50, "Enter on Button1 writes a result")
        check(find_window("^Pendulix$", time.monotonic() + 0.5) is None, "no error box")

        press_tab(tabs_from("Edit1", at), "shift+Tab")  # back to Edit1, its text selected
        type_text("0")
        press_tab(tabs_from("Edit1", "Button1"))
        keys("space")
        box = find_window("^Pendulix$", time.monotonic() + 10)
        check(box is not None, "a division by zero shows a box captioned «Pendulix»")
        if box is not None:
            screenshot("root", out_dir / "pendulix-error.png")
            run("xdotool", "windowfocus", "--sync", str(box))
            keys("Return")
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline and find_window("^Pendulix$", deadline) is not None:
                time.sleep(0.1)
        time.sleep(0.3)
        check(edit4_pixels(window, out_dir / "pendulix-after-error.png") == result,
              "the result field keeps its text after the box")
        check(process.poll() is None, "the program is still running")

        code = close_and_wait_for_exit(window, process)
        check(code == 0, f"closing the window ends the program with exit code 0 (got {code})")
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    print(f"screenshots in {out_dir}")
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
