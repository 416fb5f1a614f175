#!/usr/bin/env python3
"""The page's zip as `make package` builds it: what a web server needs to serve the page, listed
here, and nothing else of the build tree they are assembled in, each the very file the page loads
from there; and the service worker keeps what the page needs to open and calculate, listed here
too, and not the installed app's icons.
Usage: check_web_package.py CMAKE BUILD_DIR ZIP"""

import pathlib
import re
import subprocess
import sys
import zipfile

# What a server needs: the page, its script, the module, the module for a page opened from a disk,
# the service worker, the app manifest and the icons the page and the manifest name.
SERVED = {"index.html", "page.js", "Pendulix.js", "Pendulix.wasm", "Pendulix.standalone.js",
          "service-worker.js", "manifest.webmanifest", "mainicon.svg", "icon-48x48.png",
          "icon-128x128.png", "icon-192x192.png", "icon-512x512.png", "maskable-512x512.png",
          "apple-touch-icon.png"}
# What the page needs to open and calculate offline besides itself, which the worker keeps from
# the page's own answer: its script, the module, the app manifest and the page's own icons (the
# browser's tab draws them). Not the worker itself, nor the module for a page opened from a disk,
# nor the installed app's icons, which a browser fetches only as it installs the page.
KEPT = {"page.js", "Pendulix.js", "Pendulix.wasm", "manifest.webmanifest", "mainicon.svg",
        "icon-48x48.png"}


def main():
    cmake, build_dir, package = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    subprocess.run([cmake, "--build", str(build_dir), "--target", "web_package"], check=True,
                   stdout=subprocess.DEVNULL)
    failures = []
    worker = (build_dir / "service-worker.js").read_text()
    kept = re.search(r"const FILES = '([^']*)'\.split\(' '\);", worker)
    if not kept:
        failures.append("service-worker.js lists no files")
    elif set(kept.group(1).split(" ")) != KEPT:
        listed = set(kept.group(1).split(" "))
        failures.append(f"the service worker keeps extra {sorted(listed - KEPT)}, "
                        f"lacks {sorted(KEPT - listed)}")
    with zipfile.ZipFile(package) as archive:
        names = set(archive.namelist())
        if names != SERVED:
            failures.append(f"the zip holds extra {sorted(names - SERVED)}, "
                            f"lacks {sorted(SERVED - names)}")
        for name in sorted(names & SERVED):
            if archive.read(name) != (build_dir / name).read_bytes():
                failures.append(f"{name} in the zip is not the page's own")
    for failure in failures:
        print(f"FAILED: {failure}", file=sys.stderr)
    print(f"{package.name}: {len(names)} files")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
