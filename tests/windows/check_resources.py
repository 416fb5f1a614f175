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
    """(width, height, bit count, is PNG) of every image of an .ico file."""
    reserved, kind, count = struct.unpack_from("<HHH", ico, 0)
    assert reserved == 0 and kind == 1, "not an icon"
    images = []
    for index in range(count):
        width, height, colours, _, _, bit_count, size, offset = struct.unpack_from("<BBBBHHII", ico, 6 + 16 * index)
        data = ico[offset:offset + size]
        is_png = data.startswith(b"\x89PNG\r\n\x1a\n")
        assert colours == 0, "every colour-count byte is 0"
        images.append((width or 256, height or 256, bit_count, is_png))
    return images


def main() -> None:
    program, resources = sys.argv[1], Path(sys.argv[2])

    main_icon = icon_images(extract(program, "14", "MAINICON"))
    assert main_icon == [(32, 32, 32, False)], f"MAINICON: {main_icon}"

    globe_file = extract(program, "10", "GLOBE", raw=True)
    assert globe_file == (resources / "icons" / "globe.ico").read_bytes(), "GLOBE is not globe.ico"
    globe = icon_images(globe_file)
    expected = [(256, 256, 32, True)] + [(size, size, 32, False) for size in (128, 48, 32, 16)]
    assert globe == expected, f"globe: {globe}"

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
    print("resources: MAINICON 32x32, globe 256(PNG)/128/48/32/16, manifest, TFORM17: ok")


if __name__ == "__main__":
    main()
