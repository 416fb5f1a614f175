#!/usr/bin/env python3
"""Starts the real program on a real X server and uses it as a person would.

Run under xvfb-run: finds the window by its caption, checks its client size and that it cannot be
maximized, types a calculation with synthetic keys, provokes one error box, saves screenshots, and
closes the window as a window manager would, expecting exit code 0.

    xvfb-run -a python3 smoke_test.py PATH/TO/Pendulix OUTPUT_DIR
"""
import ctypes
import os
import pathlib
import subprocess
import sys
import time

CAPTION = "Movalquin - Pendulix"
CLIENT_SIZE = (584, 214)
EDIT4 = (440, 113, 121, 27)  # left, top, width, height in the client area
MWM_FUNC_RESIZE, MWM_FUNC_MAXIMIZE, MWM_DECOR_MAXIMIZE = 0x02, 0x10, 0x40


def run(*args: str, timeout: float = 10) -> str:
    return subprocess.run(args, check=True, capture_output=True, text=True,
                          timeout=timeout).stdout


def find_window(name_pattern: str, deadline: float) -> int | None:
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name_pattern],
                               capture_output=True, text=True, timeout=5).stdout.split()
        if found:
            return int(found[0])
        time.sleep(0.1)
    return None


def window_size(window: int) -> tuple[int, int]:
    info = dict(line.strip().split(":", 1) for line in run("xwininfo", "-id", str(window))
                .splitlines() if ":" in line)
    return int(info["Width"]), int(info["Height"])


def motif_hints(window: int) -> list[int]:
    out = run("xprop", "-id", str(window), "_MOTIF_WM_HINTS")
    return [int(v.strip(), 16) for v in out.split("=", 1)[1].split(",")]


def edit4_pixels(window: int, screenshot: pathlib.Path) -> bytes:
    run("import", "-window", str(window), str(screenshot))
    left, top, width, height = EDIT4
    return subprocess.run(["convert", str(screenshot), "-crop", f"{width}x{height}+{left}+{top}",
                           "+repage", "gray:-"], check=True, capture_output=True,
                          timeout=10).stdout


def changed_pixels(before: bytes, after: bytes) -> int:
    return sum(1 for a, b in zip(before, after) if abs(a - b) > 40)


def keys(*names: str) -> None:
    run("xdotool", "key", "--delay", "30", *names)


def type_text(text: str) -> None:
    run("xdotool", "type", "--delay", "30", text)


def close_like_a_window_manager(window: int) -> None:
    """Sends WM_DELETE_WINDOW, what a window manager sends for the close button or Alt+F4."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    display = x11.XOpenDisplay(None)
    event = Event()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def main() -> int:
    program, out_dir = sys.argv[1], pathlib.Path(sys.argv[2])
    out_dir.mkdir(parents=True, exist_ok=True)
    failures: list[str] = []
    passed = 0

    def check(condition: bool, what: str) -> None:
        nonlocal passed
        print(("ok    " if condition else "FAIL  ") + what, flush=True)
        if condition:
            passed += 1
        else:
            failures.append(what)

    env = dict(os.environ, LC_ALL="C")
    env.pop("QT_QPA_PLATFORM", None)
    process = subprocess.Popen([program, "--ignored-argument"], env=env)
    try:
        window = find_window(f"^{CAPTION}$", time.monotonic() + 20)
        check(window is not None, f"a window captioned «{CAPTION}» appears")
        if window is None:
            return 1
        time.sleep(0.3)
        check(window_size(window) == CLIENT_SIZE, f"client size is {CLIENT_SIZE}")
        flags, functions, decorations = motif_hints(window)[:3]
        check(functions & MWM_FUNC_MAXIMIZE == 0 and decorations & MWM_DECOR_MAXIMIZE == 0,
              "the window offers no maximize")
        check(functions & MWM_FUNC_RESIZE != 0, "the window stays sizeable")

        empty = edit4_pixels(window, out_dir / "pendulix-start.png")
        run("xdotool", "windowfocus", "--sync", str(window))
        time.sleep(0.3)
        type_text("4")
        keys("Tab")
        type_text("1500")
        keys("Tab")
        type_text("3000")
        keys("Tab", "Return")
        time.sleep(0.5)
        result = edit4_pixels(window, out_dir / "pendulix.png")
        check(changed_pixels(empty, result) > 50, "Enter on Button1 writes a result")
        check(find_window("^Pendulix$", time.monotonic() + 0.5) is None, "no error box")

        keys("shift+Tab", "shift+Tab", "shift+Tab")  # back to Edit1, its text selected
        type_text("0")
        keys("Tab", "Tab", "Tab", "space")
        box = find_window("^Pendulix$", time.monotonic() + 10)
        check(box is not None, "a division by zero shows a box captioned «Pendulix»")
        if box is not None:
            run("import", "-window", "root", str(out_dir / "pendulix-error.png"))
            run("xdotool", "windowfocus", "--sync", str(box))
            keys("Return")
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline and find_window("^Pendulix$", deadline) is not None:
                time.sleep(0.1)
        time.sleep(0.3)
        check(edit4_pixels(window, out_dir / "pendulix-after-error.png") == result,
              "the result field keeps its text after the box")
        check(process.poll() is None, "the program is still running")

        close_like_a_window_manager(window)
        try:
            code = process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            code = None
        check(code == 0, f"closing the window ends the program with exit code 0 (got {code})")
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    print(f"screenshots in {out_dir}")
    print(f"{passed} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
