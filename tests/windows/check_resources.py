#!/usr/bin/env python3
"""Reads the resources compiled into a Windows program back with wrestool and checks them: the
application icon, the globe window icon, the manifest, and the form definition."""

import struct
import subprocess
import sys
from pathlib import Path


def extract(program: str, kind: str, name: str, raw: bool = False) -> bytes:
    command = ["wrestool", "-x", f"--type={kind}", f"--name={name}", program]
    if raw:
        command.insert(2, "--raw")
    data = subprocess.run(command, check=True, capture_output=True).stdout
    if not data:
        sys.exit(f"{program} has no resource of type {kind} named {name}")
    return data


def icon_images(ico: bytes):
    """(width, height, colour count, bit count, image bytes) of every image of an .ico file."""
    reserved, kind, count = struct.unpack_from("<HHH", ico, 0)
    assert reserved == 0 and kind == 1, "not an icon"
    images = []
    for index in range(count):
        width, height, colours, _, _, bit_count, size, offset = struct.unpack_from(
            "<BBBBHHII", ico, 6 + 16 * index)
        images.append((width, height, colours, bit_count, ico[offset:offset + size]))
    return images


def main() -> None:
    program, resources = sys.argv[1], Path(sys.argv[2])

    # The icon files themselves are checked where they are read; here, that the program carries
    # every image of each, unchanged.
    for name, file in (("MAINICON", "mainicon.ico"), ("GLOBE", "globe.ico")):
        carried = icon_images(extract(program, "14", name))
        assert carried == icon_images((resources / "icons" / file).read_bytes()), \
            f"{name} does not carry the images of icons/{file}"

    manifest = extract(program, "24", "1", raw=True).decode("utf-8")
    for needed in ('manifestVersion="1.0"', 'type="win32"', 'name="Microsoft.Windows.Common-Controls"',
                   'version="6.0.0.0"', 'publicKeyToken="6595b64144ccf1df"', 'language="*"',
                   'processorArchitecture="*"', 'level="asInvoker"', 'uiAccess="false"'):
        assert needed in manifest, f"manifest lacks {needed}"
    for absent in ("dpiAware", "dpiAwareness", "supportedOS"):
        assert absent not in manifest, f"manifest declares {absent}"

    form = extract(program, "10", "TFORM17", raw=True)
    assert form == (resources / "Unit17.ui").read_bytes(), "TFORM17 is not the form definition"
    print("resources: MAINICON, GLOBE, manifest, TFORM17: ok")


if __name__ == "__main__":
    main()
