#!/usr/bin/env python3
"""Reads the resources compiled into a Windows program back with wrestool and checks them: the
application icon (the program file's only icon group), the globe window icon as its .ico file, the
manifest, and the form definition."""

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
    # them unchanged: the application icon as an icon group, the globe as its file.
    main_icon = icon_images(extract(program, "14", "MAINICON"))
    assert main_icon == icon_images((resources / "icons" / "mainicon.ico").read_bytes()), \
        "MAINICON does not carry the images of icons/mainicon.ico"
    globe_file = extract(program, "10", "GLOBE", raw=True)
    assert globe_file == (resources / "icons" / "globe.ico").read_bytes(), "GLOBE is not globe.ico"

    # The file manager shows the first icon group: MAINICON must be the only one.
    listing = subprocess.run(["wrestool", "-l", "--type=14", program], check=True,
                             capture_output=True, text=True).stdout
    groups = [line.split("--name=")[1].split()[0].strip("'") for line in listing.splitlines()
              if "--name=" in line]
    assert groups == ["MAINICON"], f"icon groups: {groups}"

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
