#!/usr/bin/env python3
"""The page's zip as `make package` builds it: the files the service worker keeps, the worker
itself and the module for a page opened from a disk, and nothing else of the build tree they
are assembled in, each the very file the page loads from there.
Usage: check_web_package.py CMAKE BUILD_DIR ZIP"""

import pathlib
import re
import subprocess
import sys
import zipfile


def main():
    cmake, build_dir, package = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    subprocess.run([cmake, "--build", str(build_dir), "--target", "web_package"], check=True,
                   stdout=subprocess.DEVNULL)
    worker = (build_dir / "service-worker.js").read_text()
    kept = re.search(r"const FILES = \['\./', \.\.\.'([^']*)'\.split\(' '\)\];", worker)
    if not kept:
        sys.exit("service-worker.js lists no files")
    expected = set(kept.group(1).split(" ")) | {"service-worker.js", "Pendulix.standalone.js"}
    failures = []
    with zipfile.ZipFile(package) as archive:
        names = set(archive.namelist())
        if names != expected:
            failures.append(f"the zip holds extra {sorted(names - expected)}, "
                            f"lacks {sorted(expected - names)}")
        for name in sorted(names & expected):
            if archive.read(name) != (build_dir / name).read_bytes():
                failures.append(f"{name} in the zip is not the page's own")
    for failure in failures:
        print(f"FAILED: {failure}", file=sys.stderr)
    print(f"{package.name}: {len(names)} files")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
