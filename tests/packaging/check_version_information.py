#!/usr/bin/env python3
"""Reads the version information of Windows programs back with wrestool, as the file's Properties
show it, and checks it: the fixed part (file and product version, an application for Windows NT,
no debug or pre-release flag) and the texts of the one table the translation names.
Usage: check_version_information.py VERSION LICENSE PROGRAM=DESCRIPTION..."""

import struct
import subprocess
import sys
from pathlib import Path

FIXED_INFO_SIGNATURE = 0xFEEF04BD
VOS_NT_WINDOWS32 = 0x00040004
VFT_APP = 1

failures = []


def check(condition: bool, message: str):
    if not condition:
        failures.append(message)


def read_block(data: bytes, offset: int):
    """One block of the version information: (key, value bytes, children, offset past it).
    Each block is its length, its value's length, its type (1 for text), a NUL-terminated UTF-16
    key, the value and the child blocks, each of the last two aligned to four bytes."""
    length, value_length, kind = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key_end = offset + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[offset + 6:key_end].decode("utf-16-le")
    value_start = (key_end + 2 + 3) & ~3
    value_size = value_length * 2 if kind == 1 else value_length
    value = data[value_start:min(value_start + value_size, end)]
    children = []
    child = (value_start + value_size + 3) & ~3
    while child < end:
        block = read_block(data, child)
        children.append(block)
        child = (block[3] + 3) & ~3
    return key, value, children, end


def text(value: bytes) -> str:
    return value.decode("utf-16-le").split("\0")[0]


def check_program(program: Path, description: str, version: str, copyright_line: str):
    name = program.name
    extracted = subprocess.run(["wrestool", "-x", "--raw", "--type=16", str(program)],
                               capture_output=True)
    if extracted.returncode != 0 or not extracted.stdout:
        check(False, f"{name} carries no version information")
        return
    key, fixed, children, _ = read_block(extracted.stdout, 0)
    check(key == "VS_VERSION_INFO", f"{name}: the version information is called {key!r}")

    (signature, _, file_ms, file_ls, product_ms, product_ls, flags_mask, flags, file_os,
     file_type, _, _, _) = struct.unpack("<13I", fixed)
    numbers = [int(part) for part in version.split(".")] + [0]
    check(signature == FIXED_INFO_SIGNATURE, f"{name}: the fixed part's signature is {signature:#x}")
    for what, ms, ls in [("file", file_ms, file_ls), ("product", product_ms, product_ls)]:
        found = [ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF]
        check(found == numbers, f"{name}: the {what} version is {found}, not {numbers}")
    check(flags & flags_mask == 0, f"{name}: flagged {flags & flags_mask:#x} (debug, pre-release...)")
    check(file_os == VOS_NT_WINDOWS32, f"{name}: made for operating system {file_os:#x}")
    check(file_type == VFT_APP, f"{name}: of file type {file_type}, not an application")

    blocks = {child[0]: child for child in children}
    translations = []
    if "VarFileInfo" in blocks:
        for var in blocks["VarFileInfo"][2]:
            if var[0] == "Translation":
                values = struct.unpack(f"<{len(var[1]) // 2}H", var[1])
                translations = [f"{values[i]:04X}{values[i + 1]:04X}"
                                for i in range(0, len(values), 2)]
    tables = blocks["StringFileInfo"][2] if "StringFileInfo" in blocks else []
    table_names = [table[0].upper() for table in tables]
    check(translations == ["040904B0"] and table_names == ["040904B0"],
          f"{name}: translations {translations}, tables {table_names}: one, U.S. English, Unicode")
    if not tables:
        return
    texts = {entry[0]: text(entry[1]) for entry in tables[0][2]}
    expected = {
        "CompanyName": "Movalquin",
        "FileDescription": description,
        "FileVersion": version,
        "InternalName": program.stem,
        "LegalCopyright": f"{copyright_line}. MIT License.",
        "OriginalFilename": name,
        "ProductName": "Pendulix",
        "ProductVersion": version,
    }
    check(texts == expected, f"{name}: texts {texts}, expected {expected}")


def main():
    version, licence = sys.argv[1], Path(sys.argv[2])
    # The licence's own line, so that the two cannot say different years or holders.
    copyright_line = next(line for line in licence.read_text().splitlines()
                          if line.startswith("Copyright"))
    for argument in sys.argv[3:]:
        program, description = argument.split("=", 1)
        check_program(Path(program), description, version, copyright_line)
        print(f"{Path(program).name}: version information read")

    for failure in failures:
        print(f"FAILED: {failure}", file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
