#!/usr/bin/env python3
"""Builds the Windows download with CPack and checks it as a Windows user meets it: one folder
holding the programs, stripped, with the README and the licence, and pendulix-cli answering
from the unzipped folder under wine.
Usage: check_windows_download.py CPACK_CONFIG WORK_DIR OBJDUMP WINE PROGRAM..."""

import os
import shutil
import subprocess
import sys
import zipfile
from pathlib import Path

failures = []


def check(condition: bool, message: str):
    if not condition:
        failures.append(message)


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


def main():
    cpack_config, work, objdump, wine = sys.argv[1], Path(sys.argv[2]), sys.argv[3], sys.argv[4]
    programs = [program for program in sys.argv[5:] if program]
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)

    built = run(["cpack", "--config", cpack_config, "-G", "ZIP", "-B", str(work)])
    downloads = list(work.glob("*.zip"))
    if built.returncode != 0 or len(downloads) != 1:
        sys.exit(f"cpack did not build one zip:\n{built.stdout}{built.stderr}")
    download = downloads[0]
    print(f"{download.name}: {download.stat().st_size} bytes")

    folder = download.stem
    with zipfile.ZipFile(download) as archive:
        names = set(archive.namelist())
        expected = {f"{folder}/{name}" for name in programs + ["README.txt", "LICENSE.txt"]}
        check(names == expected, f"unexpected contents: extra {sorted(names - expected)}, "
                                 f"missing {sorted(expected - names)}")
        archive.extractall(work / "unzipped")
    unzipped = work / "unzipped" / folder

    for program in programs:
        if (unzipped / program).exists():  # a missing one is reported above
            sections = run([objdump, "--section-headers", str(unzipped / program)]).stdout
            check(".debug_" not in sections, f"{program} carries debugging information")

    cli = run([wine, "pendulix-cli.exe", "4", "1500", "3000"], cwd=unzipped,
              env=dict(os.environ, LC_ALL="C"))
    check(cli.returncode == 0 and cli.stdout == "1,125,000.00\n",
          f"wine pendulix-cli.exe 4 1500 3000 gave {cli.returncode}, "
          f"{cli.stdout!r}, {cli.stderr!r}")

    for failure in failures:
        print(f"FAILED: {failure}", file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
