#!/usr/bin/env python3
"""Starts the window in a locale the system does not have: before anything else, the program must
say on its standard error that the marks fall back to the defaults, naming the locale.

    startup_warning_test.py PATH/TO/Pendulix
"""
import os
import select
import subprocess
import sys

LOCALE = "xx_NOWHERE.UTF-8"
EXPECTED = f"Pendulix: locale '{LOCALE}' is not available; using '.' and ','"


def main() -> int:
    env = dict(os.environ, LC_ALL=LOCALE, QT_QPA_PLATFORM="offscreen")
    env.pop("LOCPATH", None)
    process = subprocess.Popen([sys.argv[1]], env=env, stderr=subprocess.PIPE, text=True)
    try:
        ready, _, _ = select.select([process.stderr], [], [], 30)
        line = process.stderr.readline().rstrip("\n") if ready else "(nothing within 30 s)"
    finally:
        process.kill()
        process.wait()
    if line != EXPECTED:
        print(f"first line on standard error: {line!r}\nexpected: {EXPECTED!r}")
        return 1
    print(f"ok: {line}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
