#!/usr/bin/env python3
"""Renders the two icons from their SVG sources into the files the program carries.

resources/icons/globe.ico     window icon: 256 (PNG), 128, 48, 32, 16 (32-bit bitmaps + AND mask)
resources/icons/mainicon.ico  application icon: one 32 x 32 image (32-bit bitmap + AND mask)
resources/icons/hicolor/      the application icon for the desktop's icon theme
resources/icons/web/          the application icon for a phone's home screen: 192 and 512 (any
                              shape), 512 maskable and the 180 apple-touch-icon (both full-bleed)

Needs rsvg-convert (Debian: librsvg2-bin) and optipng (Debian: optipng), which rewrites each PNG
file losslessly at its smallest: the same pixels in a quarter fewer bytes, which a phone's first
visit carries. The outputs are committed, so building needs neither this script nor its tools;
run it again after editing an SVG.
"""
import pathlib
import struct
import subprocess
import tempfile
import xml.etree.ElementTree as ElementTree
import zlib

ICONS = pathlib.Path(__file__).resolve().parent.parent / "resources" / "icons"


def write_png(path: pathlib.Path, png: bytes) -> None:
    """Writes `png` to `path`, then shrinks the file losslessly."""
    path.write_bytes(png)
    subprocess.run(["optipng", "-quiet", "-o7", "-strip", "all", str(path)], check=True)


def render_png(svg: pathlib.Path, size: int) -> bytes:
    with tempfile.TemporaryDirectory() as tmp:
        out = pathlib.Path(tmp) / "icon.png"
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-f", "png",
                        "-o", str(out), str(svg)], check=True)
        return out.read_bytes()


SVG = "http://www.w3.org/2000/svg"
# The application icon's tile, which a full-bleed icon is filled with to its edges.
TILE = "#f4b23c"
# A mask may crop a maskable icon to the circle of 80 % of its side at its centre: the picture,
# scaled by this, keeps the rounded corners of its tile inside it (their farthest points at
# 0.6 x 0.378 of the side from the centre), with a little room.
MASKABLE_SCALE = 0.6
# A home screen that rounds the corners of an opaque square: the picture larger, its tile's own
# corners kept.
APPLE_TOUCH_SCALE = 0.8


def render_full_bleed(svg: pathlib.Path, size: int, scale: float) -> bytes:
    """The picture of `svg` scaled by `scale` about its centre on the tile's colour, which fills
    the square to its edges: an icon that a platform may crop to any shape, and that has nothing
    transparent for it to fill with black."""
    ElementTree.register_namespace("", SVG)
    picture = ElementTree.parse(svg).getroot()
    left, top, width, height = (float(v) for v in picture.get("viewBox").split())
    square = ElementTree.Element(f"{{{SVG}}}svg", {
        "width": str(width), "height": str(height), "viewBox": picture.get("viewBox")})
    ElementTree.SubElement(square, f"{{{SVG}}}rect", {
        "x": str(left), "y": str(top), "width": str(width), "height": str(height), "fill": TILE})
    centre_x, centre_y = left + width / 2, top + height / 2
    group = ElementTree.SubElement(square, f"{{{SVG}}}g", {
        "transform": f"translate({centre_x} {centre_y}) scale({scale}) "
                     f"translate({-centre_x} {-centre_y})"})
    group.extend(list(picture))
    with tempfile.TemporaryDirectory() as tmp:
        composed = pathlib.Path(tmp) / "full-bleed.svg"
        ElementTree.ElementTree(square).write(composed, encoding="utf-8", xml_declaration=True)
        return render_png(composed, size)


def png_to_rgba(png: bytes) -> tuple[int, int, list[bytes]]:
    """Decodes the 8-bit RGBA, non-interlaced PNG that rsvg-convert writes into pixel rows."""
    assert png[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, width = 8, b"", 0
    while pos < len(png):
        length, kind = struct.unpack(">I4s", png[pos:pos + 8])
        body = png[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert (depth, colour, interlace) == (8, 6, 0), "expected 8-bit RGBA"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - 4] if x >= 4 else 0
            up = prev[x]
            up_left = prev[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else up_left
                line[x] = (line[x] + pred) & 0xFF
        rows.append(bytes(line))
        prev = line
    return width, height, rows


def bitmap_entry(png: bytes) -> bytes:
    """A 32-bit BGRA device-independent bitmap with its AND mask, bottom-up, as ICO stores it."""
    width, height, rows = png_to_rgba(png)
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour, mask = bytearray(), bytearray()
    mask_stride = ((width + 31) // 32) * 4
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x in range(width):
            r, g, b, a = row[x * 4:x * 4 + 4]
            colour += bytes((b, g, r, a))
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + bytes(colour) + bytes(mask)


def write_ico(path: pathlib.Path, images: list[tuple[int, bytes]]) -> None:
    """images: (size, data) in directory order; size 256 is listed as 0, as the format wants."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for size, data in images:
        listed = 0 if size >= 256 else size
        directory += struct.pack("<BBBBHHII", listed, listed, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
        body += data
    path.write_bytes(directory + body)


def main() -> None:
    globe = ICONS / "globe.svg"
    images = [(256, render_png(globe, 256))]
    images += [(size, bitmap_entry(render_png(globe, size))) for size in (128, 48, 32, 16)]
    write_ico(ICONS / "globe.ico", images)

    app = ICONS / "mainicon.svg"
    write_ico(ICONS / "mainicon.ico", [(32, bitmap_entry(render_png(app, 32)))])
    for size in (32, 48, 128, 256):
        target = ICONS / "hicolor" / f"{size}x{size}" / "apps"
        target.mkdir(parents=True, exist_ok=True)
        write_png(target / "com.movalquin.Pendulix.png", render_png(app, size))

    web = ICONS / "web"
    web.mkdir(exist_ok=True)
    for size in (192, 512):
        write_png(web / f"icon-{size}x{size}.png", render_png(app, size))
    write_png(web / "maskable-512x512.png", render_full_bleed(app, 512, MASKABLE_SCALE))
    write_png(web / "apple-touch-icon.png", render_full_bleed(app, 180, APPLE_TOUCH_SCALE))


if __name__ == "__main__":
    main()
