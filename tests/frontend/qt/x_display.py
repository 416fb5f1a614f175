"""Using a program on an X display as a person would: finding its windows, reading their geometry
and properties, typing and clicking, taking screenshots, and closing a window the way a window
manager does. Shared by the tests that start the real program under Xvfb."""
import ctypes
import pathlib
import subprocess
import time


def run(*args: str, timeout: float = 10) -> str:
    return subprocess.run(args, check=True, capture_output=True, text=True,
                          timeout=timeout).stdout


def start_window_manager(rc_file: str) -> subprocess.Popen:
    """Starts openbox with the settings in rc_file and waits until it manages the screen."""
    manager = subprocess.Popen(["openbox", "--sm-disable", "--config-file", rc_file],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # Generous: on a busy machine openbox takes seconds to start.
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        if "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"):
            return manager
        time.sleep(0.1)
    manager.kill()
    raise RuntimeError("openbox did not start")


def find_window(name_pattern: str, deadline: float) -> int | None:
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name_pattern],
                               capture_output=True, text=True, timeout=5).stdout.split()
        if found:
            return int(found[0])
        time.sleep(0.1)
    return None


def window_info(window: int | str) -> dict[str, str]:
    args = ["xwininfo", "-root"] if window == "root" else ["xwininfo", "-id", str(window)]
    return {key.strip(): value.strip() for key, value in
            (line.split(":", 1) for line in run(*args).splitlines() if ":" in line)}


def client_geometry(window: int) -> tuple[int, int, int, int]:
    """The client area's left, top, width and height on the screen."""
    info = window_info(window)
    return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
            int(info["Width"]), int(info["Height"]))


def screen_size() -> tuple[int, int]:
    info = window_info("root")
    return int(info["Width"]), int(info["Height"])


def property_values(window: int | str, name: str) -> list[str]:
    """The values of a window's property (of the root window for "root"); empty when it has none."""
    args = ["xprop", "-root", name] if window == "root" else ["xprop", "-id", str(window), name]
    out = run(*args)
    if "=" not in out:
        return []
    return [value.strip().strip('"') for value in out.split("=", 1)[1].split(",")
            if value.strip()]


def keys(*names: str) -> None:
    run("xdotool", "key", "--delay", "30", *names)


def type_text(text: str) -> None:
    run("xdotool", "type", "--delay", "30", text)


def screenshot(window: int | str, path: pathlib.Path) -> None:
    run("import", "-window", str(window), str(path))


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


def close_and_wait_for_exit(window: int, process: subprocess.Popen,
                            timeout: float = 10) -> int | None:
    """Closes the window as a window manager would; the program's exit code, None if it goes on."""
    close_like_a_window_manager(window)
    try:
        return process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        return None


class Checks:
    """Prints each check as it is made and counts the failures."""

    def __init__(self) -> None:
        self.passed = 0
        self.failures: list[str] = []

    def __call__(self, condition: bool, what: str) -> bool:
        print(("ok    " if condition else "FAIL  ") + what, flush=True)
        if condition:
            self.passed += 1
        else:
            self.failures.append(what)
        return condition

    def summary(self) -> int:
        print(f"{self.passed} passed, {len(self.failures)} failed")
        return 1 if self.failures else 0


def whole_name(text: str) -> str:
    """The pattern by which xdotool's search finds a window named text, and nothing longer."""
    return "^" + "".join(f"\\{c}" if c in "\\.^$|?*+()[]{}" else c for c in text) + "$"
