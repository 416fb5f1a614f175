#!/usr/bin/env python3
"""Runs the window driver under wine on the X server in DISPLAY (run it under xvfb-run) and
takes the screenshots it asks for with ImageMagick's import.

    run_window_test.py WINE DRIVER PROGRAM DPI SCREENSHOT_DIR

The driver writes "screenshot NAME" when the screen shows something worth keeping and waits for
a line in reply; everything else it writes is passed through. The exit code is the driver's.
"""
import os
import pathlib
import subprocess
import sys


def main() -> int:
    wine, driver, program, dpi, shots = sys.argv[1:6]
    shots_dir = pathlib.Path(shots)
    shots_dir.mkdir(parents=True, exist_ok=True)
    env = dict(os.environ, WINEDEBUG=os.environ.get("WINEDEBUG", "-all"))
    process = subprocess.Popen([wine, driver, program, dpi], stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE, text=True, env=env)
    for line in process.stdout:
        line = line.rstrip("\r\n")
        if line.startswith("screenshot "):
            path = shots_dir / f"{line.split(' ', 1)[1]}.png"
            subprocess.run(["import", "-window", "root", str(path)], check=False, timeout=30)
            print(f"screenshot: {path}")
            process.stdin.write("taken\n")
            process.stdin.flush()
        else:
            print(line)
        sys.stdout.flush()
    return process.wait()


if __name__ == "__main__":
    sys.exit(main())
