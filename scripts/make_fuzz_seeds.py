#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora (fuzz/corpus/<target>/) from the conformance cases in
tests/data/conformance. Run it from the repository's top folder."""

import hashlib
import json
import struct
from pathlib import Path

CASES = Path("tests/data/conformance")
CORPUS = Path("fuzz/corpus")
LIMIT = 120
MAX_UNITS = 1500


def units(text: str) -> bytes:
    return text.encode("utf-16-le", "surrogatepass")


def unit(mark: str) -> bytes:
    return units(mark)[:2].ljust(2, b"\0")


def encoding(hex_text: str) -> bytes:
    sign_exponent, significand = hex_text.split()
    return struct.pack("<QH", int(significand, 16), int(sign_exponent, 16))


def requests(name: str):
    for line in (CASES / f"{name}.jsonl").read_text().splitlines():
        yield json.loads(line)["request"]


def write(target: str, seeds) -> None:
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    for seed in list(seeds)[:LIMIT]:
        (folder / hashlib.sha1(seed).hexdigest()).write_bytes(seed)


def main() -> None:
    parse = [r for r in requests("parse") if len(r["text"]) <= MAX_UNITS]
    fmt = list(requests("format"))
    calc = [r for r in requests("calc") if max(len(r[k]) for k in "abc") <= MAX_UNITS]
    separator = b"\xff\xff"

    write("parse_fuzzer", (unit(r["decimal"]) + b",\0" + units(r["text"]) for r in parse))
    write("format_fuzzer", (encoding(r["hex"]) + unit(r["decimal"]) + unit(r["grouping"]) for r in fmt))
    write("calculate_fuzzer", (unit(r["decimal"]) + unit(r["grouping"]) + units(r["a"]) + separator
                               + units(r["b"]) + separator + units(r["c"]) for r in calc))
    values = [encoding(r["hex"]) for r in fmt]
    write("extended_fuzzer", (bytes([i % 5]) + values[i] + values[(i * 7 + 3) % len(values)]
                              for i in range(len(values))))
    lines = [json.dumps(r) for r in parse + fmt + calc if len(json.dumps(r)) < 2000]
    write("jsonl_fuzzer", ("\n".join(lines[i:i + 8]).encode() + b"\n" for i in range(0, len(lines), 8)))
    # Entry texts as a terminal passes them, lone surrogates as the ill-formed bytes they become,
    # and the edges of every well-formed and ill-formed form.
    edges = [b"\x7f\xc2\x80\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf",
             b"1\xc0\xae5\xc1\xbf\xe0\x80\x80\xf0\x80\x80\x80\xed\xa0\x80\xf4\x90\x80\x80\xf5\xfe\xff",
             b"a\xf1\x80\x80\xe1\x80\xc2b\x80c\x80\xbfd\xe2\x82"]
    write("utf8_fuzzer", edges + [r["text"].encode("utf-8", "surrogatepass") for r in parse])


if __name__ == "__main__":
    main()
