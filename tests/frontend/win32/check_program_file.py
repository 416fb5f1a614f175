#!/usr/bin/env python3
"""Checks that a Windows program file is one self-contained GUI executable: the Windows GUI
subsystem, and no DLL imported beyond those every Windows installation has; the services for
screen readers and the component-object system under them are loaded when first needed, not with
the program.

    check_program_file.py OBJDUMP PROGRAM.exe
"""
import re
import subprocess
import sys

SYSTEM_DLLS = {"advapi32.dll", "comctl32.dll", "gdi32.dll", "kernel32.dll", "msvcrt.dll",
               "ole32.dll", "shell32.dll", "user32.dll"}
LOADED_WHEN_NEEDED = {"ole32.dll", "oleacc.dll", "oleaut32.dll", "uiautomationcore.dll"}


def main() -> int:
    objdump, program = sys.argv[1:3]
    headers = subprocess.run([objdump, "-p", program], check=True, capture_output=True,
                             text=True).stdout
    subsystem = re.search(r"^Subsystem\s+(\w+)", headers, re.MULTILINE)
    assert subsystem and int(subsystem.group(1), 16) == 2, "not a Windows GUI program"
    dlls = {name.lower() for name in re.findall(r"DLL Name: (\S+)", headers)}
    foreign = sorted(dlls - SYSTEM_DLLS)
    assert not foreign, f"{program} needs DLLs that Windows does not have: {foreign}"
    early = sorted(dlls & LOADED_WHEN_NEEDED)
    assert not early, f"{program} loads at its start what it needs only later: {early}"
    print(f"GUI subsystem; imports only {', '.join(sorted(dlls))}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
