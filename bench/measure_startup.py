#!/usr/bin/env python3
"""Time from exec to the first top-level window being mapped, and peak resident memory, for each
program given, in interleaved rounds, on the X server in DISPLAY (run it under xvfb-run). The
second program is the floor the others are compared with.

    measure_startup.py ROUNDS NAME=PATH FLOOR=PATH [NAME=PATH ...]

The map is seen as the X server reports it (MapNotify on the root window), not by polling. Peak
memory is the process's VmHWM once the window has been mapped and has had time to paint.
"""
import ctypes
import os
import random
import select
import signal
import statistics
import subprocess
import sys
import time

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
SETTLE_SECONDS = 0.5
SHUFFLE_SEED = 36


class MapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong),
                ("window", ctypes.c_ulong), ("override_redirect", ctypes.c_int)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", MapEvent), ("pad", ctypes.c_long * 24)]


x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
for name in ("XDefaultRootWindow",):
    getattr(x11, name).restype = ctypes.c_ulong
    getattr(x11, name).argtypes = [ctypes.c_void_p]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XConnectionNumber.argtypes = x11.XPending.argtypes = x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]


def peak_rss_kib(pid: int) -> int:
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def measure_once(display, path: str) -> tuple[float, int]:
    event = Event()
    while x11.XPending(display):
        x11.XNextEvent(display, ctypes.byref(event))
    env = dict(os.environ, LC_ALL="C")
    start = time.perf_counter()
    process = subprocess.Popen([path], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    fd = x11.XConnectionNumber(display)
    mapped_after = None
    deadline = start + 30
    try:
        while mapped_after is None and time.perf_counter() < deadline:
            if not x11.XPending(display):
                select.select([fd], [], [], 0.05)
            while x11.XPending(display):
                x11.XNextEvent(display, ctypes.byref(event))
                if event.type == MAP_NOTIFY and not event.xmap.override_redirect:
                    mapped_after = time.perf_counter() - start
                    break
        if mapped_after is None:
            raise RuntimeError(f"{path}: no window mapped within 30 s")
        time.sleep(SETTLE_SECONDS)
        return mapped_after, peak_rss_kib(process.pid)
    finally:
        process.send_signal(signal.SIGKILL)
        process.wait()


def quartiles(values: list[float]) -> tuple[float, float, float]:
    """The first quartile, the median and the third quartile."""
    if len(values) < 2:
        return values[0], values[0], values[0]
    first, median, third = statistics.quantiles(values, n=4, method="inclusive")
    return first, median, third


def main() -> int:
    runs = int(sys.argv[1])
    programs = [arg.split("=", 1) for arg in sys.argv[2:]]
    display = x11.XOpenDisplay(None)
    if not display:
        print("no X display; run under xvfb-run", file=sys.stderr)
        return 1
    x11.XSelectInput(display, x11.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_MASK)
    x11.XFlush(display)

    for _, path in programs:  # warm the page cache; not counted
        measure_once(display, path)
    # Each round runs every program once, in an order of its own: a program is never the one
    # that always follows another, and a slow spell of the machine falls on every program alike.
    order = random.Random(SHUFFLE_SEED)
    results = {name: [] for name, _ in programs}
    for _ in range(runs):
        for name, path in order.sample(programs, len(programs)):
            results[name].append(measure_once(display, path))

    print(f"{'program':<14} {'runs':>4} {'map median ms':>14} {'quartiles ms':>14} "
          f"{'min ms':>7} {'peak RSS median KiB':>20}")
    medians = {}
    for name, samples in results.items():
        times = [t * 1000 for t, _ in samples]
        first, median, third = quartiles(times)
        medians[name] = (median, statistics.median(r for _, r in samples))
        print(f"{name:<14} {len(samples):>4} {median:>14.1f} {first:>6.1f}-{third:<7.1f} "
              f"{min(times):>7.1f} {medians[name][1]:>20.0f}")
    # Each program against the second, its floor: the ratio of the medians, and the median and
    # quartiles of the ratios within each round, which a machine's drift over the run cancels.
    if len(programs) >= 2:
        floor = programs[1][0]
        for name, _ in programs[:1] + programs[2:]:
            ratios = [t / f for (t, _), (f, _) in zip(results[name], results[floor])]
            first, median, third = quartiles(ratios)
            print(f"{name} / {floor}: time {medians[name][0] / medians[floor][0]:.3f}x "
                  f"(within rounds {median:.3f}x, quartiles {first:.3f}-{third:.3f}), "
                  f"peak memory {medians[name][1] / medians[floor][1]:.3f}x")
    return 0


if __name__ == "__main__":
    sys.exit(main())
