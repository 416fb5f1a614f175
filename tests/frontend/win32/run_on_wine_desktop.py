#!/usr/bin/env python3
"""Runs a Windows program under wine on the X server in DISPLAY (run it under xvfb-run), in the
wine prefix in WINEPREFIX, which no other test uses meanwhile: its wine processes are ended
before and after, so that wine's desktop always lives on this X server.

The screen's density is set in the prefix before wine starts: DPI, 96 unless --dpi=DPI is given.
Wine 10 reads it once, as its desktop starts, as Windows does at logon: a density set later
applies to programs as their own, while the screen keeps the old one and scales their windows.

    run_on_wine_desktop.py WINE WINESERVER SCREENSHOT_DIR [--dpi=DPI] PROGRAM [ARGUMENT ...]

A program that writes "screenshot NAME" gets a picture of the screen taken with ImageMagick's
import into SCREENSHOT_DIR/NAME.png and a line in reply; everything else it writes is passed
through. The exit code is the program's.
"""
import os
import pathlib
import subprocess
import sys


def main() -> int:
    wine, wineserver, shots = sys.argv[1:4]
    arguments = sys.argv[4:]
    dpi = 96
    if arguments and arguments[0].startswith("--dpi="):
        dpi = int(arguments.pop(0).split("=", 1)[1])
    command = [wine] + arguments
    shots_dir = pathlib.Path(shots)
    shots_dir.mkdir(parents=True, exist_ok=True)
    env = dict(os.environ, WINEDEBUG=os.environ.get("WINEDEBUG", "-all"))
    subprocess.run([wineserver, "-k"], env=env, stderr=subprocess.DEVNULL, check=False)
    subprocess.run([wine, "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t",
                    "REG_DWORD", "/d", str(dpi), "/f"], env=env, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=True)
    subprocess.run([wineserver, "-k"], env=env, stderr=subprocess.DEVNULL, check=False)
    subprocess.run([wineserver, "-w"], env=env, stderr=subprocess.DEVNULL, check=False)
    try:
        process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   text=True, env=env)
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
    finally:
        # Wine's helper processes would otherwise outlive this X server, holding our output open.
        subprocess.run([wineserver, "-k"], env=env, stderr=subprocess.DEVNULL, check=False)


if __name__ == "__main__":
    sys.exit(main())
