#!/usr/bin/env python3
"""Starts the real program on a session bus of its own where a stand-in for the desktop's settings
portal answers the contrast setting, as GNOME's "High Contrast" switch sets it, and reads the
labels' colours back from screenshots: the form's red where no portal answers or it asks for
nothing, the system's text colour while it asks for more contrast, following each change at once,
and neither changed by the other appearance settings the portal tells of on the same signal.

    xvfb-run -a dbus-run-session -- python3 contrast_test.py PATH/TO/Pendulix OUTPUT_DIR

Run by a Python with GObject introspection (python3-gi), which serves the stand-in portal.
"""
import os
import pathlib
import subprocess
import sys
import time

from gi.repository import Gio, GLib

from form_table import CAPTION, of_kind
from x_display import Checks, close_and_wait_for_exit, find_window, run, screenshot, whole_name

# The labels' colours in the form's own look: its red.
FORM_RED = {tuple(label["colours"]["text"]) for label in of_kind("label")}
PORTAL = "org.freedesktop.portal.Desktop"
PORTAL_PATH = "/org/freedesktop/portal/desktop"
SETTINGS = "org.freedesktop.portal.Settings"
APPEARANCE = "org.freedesktop.appearance"
SETTINGS_XML = f"""
<node>
  <interface name="{SETTINGS}">
    <method name="ReadAll">
      <arg type="as" name="namespaces" direction="in"/>
      <arg type="a{{sa{{sv}}}}" name="value" direction="out"/>
    </method>
    <method name="Read">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <method name="ReadOne">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <signal name="SettingChanged">
      <arg type="s" name="namespace"/>
      <arg type="s" name="key"/>
      <arg type="v" name="value"/>
    </signal>
  </interface>
</node>"""


class StandInPortal:
    """The portal's Settings interface with the one setting it is asked for. A portal before
    version 2 has no ReadOne, and answers Read with the value in one more variant."""

    def __init__(self, bus: Gio.DBusConnection, contrast: int, with_read_one: bool = True):
        self.bus, self.contrast, self.with_read_one = bus, contrast, with_read_one
        self.asked = []
        interface = Gio.DBusNodeInfo.new_for_xml(SETTINGS_XML).interfaces[0]
        self.registration = bus.register_object(PORTAL_PATH, interface, self.answer, None, None)
        bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                      "RequestName", GLib.Variant("(su)", (PORTAL, 4)), None,
                      Gio.DBusCallFlags.NONE, 5000, None)

    def answer(self, _bus, _sender, _path, _interface, method, parameters, invocation):
        self.asked.append(method)
        value = GLib.Variant("u", self.contrast)
        if method == "ReadOne" and self.with_read_one:
            invocation.return_value(GLib.Variant("(v)", (value,)))
        elif method == "Read":
            invocation.return_value(GLib.Variant("(v)", (GLib.Variant("v", value),)))
        elif method == "ReadAll":
            invocation.return_value(GLib.Variant("(a{sa{sv}})", ({APPEARANCE: {"contrast": value}},)))
        else:
            invocation.return_dbus_error("org.freedesktop.DBus.Error.UnknownMethod",
                                         f"No such method {method}")

    def change(self, contrast: int) -> None:
        self.contrast = contrast
        self.signal("contrast", GLib.Variant("u", contrast))

    def signal(self, key: str, value: GLib.Variant) -> None:
        """Tells the bus that an appearance setting changed, as the portal does."""
        self.bus.emit_signal(None, PORTAL_PATH, SETTINGS, "SettingChanged",
                             GLib.Variant("(ssv)", (APPEARANCE, key, value)))
        self.bus.flush_sync(None)

    def other_settings(self, dark: bool) -> None:
        """The other appearance settings a desktop sends on the same signal: the accent colour
        and the colour scheme (1 prefers dark, 2 light), which ask nothing of the contrast."""
        self.signal("accent-color", GLib.Variant("(ddd)", (0.21, 0.52, 0.89)))
        self.signal("color-scheme", GLib.Variant("u", 1 if dark else 2))

    def close(self) -> None:
        self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                           "ReleaseName", GLib.Variant("(s)", (PORTAL,)), None,
                           Gio.DBusCallFlags.NONE, 5000, None)
        self.bus.unregister_object(self.registration)


def serve_for(seconds: float) -> None:
    """Answers the bus, as the portal's own loop would, for a while."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def pixels(window: int) -> list[tuple[int, int, int]]:
    """The window's pixels as the screen shows them."""
    out = run("import", "-window", str(window), "-depth", "8", "txt:-", timeout=30)
    found = []
    for line in out.splitlines()[1:]:
        colour = line.split("(", 1)[1].split(")", 1)[0].split(",")[:3]
        found.append(tuple(int(float(c)) for c in colour))
    return found


def red_pixels(window: int) -> int:
    return sum(1 for pixel in pixels(window) if pixel in FORM_RED)


def wait_for_red(window: int, present: bool, seconds: float = 10) -> int:
    """Answers the bus until the form's red is on the window, or gone from it; the count of its
    pixels then."""
    deadline = time.monotonic() + seconds
    while True:
        count = red_pixels(window)
        if (count > 0) == present or time.monotonic() > deadline:
            return count
        serve_for(0.2)


def main() -> int:
    program, output = sys.argv[1], pathlib.Path(sys.argv[2])
    output.mkdir(parents=True, exist_ok=True)
    check = Checks()
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)

    def started():
        process = subprocess.Popen([program], env=dict(os.environ, QT_ACCESSIBILITY="0"),
                                   stdout=subprocess.DEVNULL, stderr=None)
        window = None
        deadline = time.monotonic() + 20
        while window is None and time.monotonic() < deadline:
            serve_for(0.2)
            window = find_window(whole_name(CAPTION), time.monotonic() + 0.1)
        return process, window

    def closed(process, window):
        check(close_and_wait_for_exit(window, process) == 0, "the window closes, exit code 0")

    # No portal on the bus: the form's colours.
    process, window = started()
    if not check(window is not None, "the window appears with no portal on the bus"):
        process.kill()
        return check.summary()
    serve_for(1)
    check(red_pixels(window) > 100, "no portal answers: the labels are the form's red")
    closed(process, window)

    for with_read_one in (True, False):
        portal_kind = "a portal" if with_read_one else "a portal before ReadOne"
        portal = StandInPortal(bus, contrast=1, with_read_one=with_read_one)
        process, window = started()
        if not check(window is not None, f"the window appears with {portal_kind} asking for more "
                                         "contrast"):
            process.kill()
            portal.close()
            continue
        check(wait_for_red(window, present=False) == 0,
              f"{portal_kind} asks for more contrast: no label is the form's red")
        check(any(method in portal.asked for method in ("ReadOne", "Read")),
              f"the window asked {portal_kind} for the contrast ({', '.join(portal.asked)})")
        if with_read_one:
            screenshot(window, output / "more-contrast.png")
            portal.change(0)
            check(wait_for_red(window, present=True) > 100,
                  "the setting turned off while the window is open: the form's red at once")
            screenshot(window, output / "contrast-off.png")
            portal.other_settings(dark=True)
            serve_for(1)
            check(red_pixels(window) > 100,
                  "a dark colour scheme and an accent colour are no request for contrast")
            portal.change(1)
            check(wait_for_red(window, present=False) == 0,
                  "and on again: the system's colours at once")
            portal.other_settings(dark=False)
            serve_for(1)
            check(red_pixels(window) == 0,
                  "a light colour scheme and an accent colour leave more contrast asked for")
        closed(process, window)
        portal.close()
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
