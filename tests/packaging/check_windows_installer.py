#!/usr/bin/env python3
"""Builds the Windows installer with CPack, and one of a higher version, and checks them as
msiinfo and msidump show them and as a Windows user meets them under wine: installed for every
user into Program Files\\Movalquin\\Pendulix with its Start-menu shortcut and its entry under
installed apps, pendulix-cli answering from there, the newer version replacing the older, and
nothing of it left once it is removed.
Usage: check_windows_installer.py CPACK_CONFIG WORK_DIR PREFIX WINE WINESERVER ICON VERSION"""

import filecmp
import os
import re
import shutil
import struct
import subprocess
import sys
from pathlib import Path

INSTALLED_FILES = {"Pendulix.exe", "pendulix-cli.exe", "README.txt", "LICENSE.txt"}
INSTALL_FOLDER = "C:\\Program Files\\Movalquin\\Pendulix"
UNINSTALL_KEY = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"
PRODUCTS_KEY = "HKLM\\Software\\Classes\\Installer\\Products"
# Made by the first installation, as on every Windows: the installer's own cache of packages.
SYSTEM_FOLDERS = {"windows/Installer"}
START_MENUS = ["ProgramData/Microsoft/Windows/Start Menu/Programs",
               "users/*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"]

failures = []


def check(condition: bool, message: str) -> bool:
    if not condition:
        failures.append(message)
    return condition


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


class Wine:
    """The wine prefix the test is given; winemenubuilder is off, so that no shortcut reaches the
    desktop of the machine running the test."""

    def __init__(self, wine: str, wineserver: str, prefix: Path):
        self.wine, self.wineserver, self.prefix = wine, wineserver, prefix
        self.environment = dict(os.environ, WINEPREFIX=str(prefix), WINEDEBUG="-all",
                                WINEDLLOVERRIDES="winemenubuilder.exe=d", LC_ALL="C")
        self.drive_c = prefix / "drive_c"

    def run(self, *arguments: str) -> subprocess.CompletedProcess:
        return run([self.wine, *arguments], env=self.environment, timeout=120)

    def saved_registry(self) -> str:
        """The registry as the prefix keeps it, written once every process of it has ended."""
        run([self.wineserver, "-w"], env=self.environment, timeout=120)
        return (self.prefix / "system.reg").read_text(errors="replace")

    def registry_naming(self, *names: str) -> set[str]:
        """The saved registry's lines that name any of NAMES, keys without their times. Other
        tests run their programs in the same prefix, so Pendulix may be named before."""
        return {re.sub(r"\] \d+$", "]", line) for line in self.saved_registry().splitlines()
                if any(name in line for name in names)}

    def registry(self, key: str) -> dict[str, dict[str, str]]:
        """Every key below KEY, by its last name, with its values as reg prints them."""
        output = self.run("reg", "query", key, "/s").stdout.replace("\r", "")
        keys, values = {}, None
        for line in output.splitlines():
            if line.startswith("HKEY_"):
                values = keys.setdefault(line.rsplit("\\", 1)[1], {})
            elif values is not None and line.startswith("    "):
                parts = line.strip().split(None, 2)
                values[parts[0]] = parts[2] if len(parts) == 3 else ""
        return keys

    def files(self) -> set[str]:
        return {str(path.relative_to(self.drive_c)) for path in self.drive_c.rglob("*")
                if not path.is_symlink()}

    def unix_path(self, windows_path: str) -> Path:
        drive, rest = windows_path.split(":", 1)
        check(drive.upper() == "C", f"{windows_path} is not on drive C:")
        return self.drive_c.joinpath(*[part for part in rest.split("\\") if part])


def read_shortcut(path: Path) -> dict[str, str]:
    """The target and the texts of a shell link (.lnk) file."""
    data = path.read_bytes()
    flags = struct.unpack_from("<I", data, 20)[0]
    offset = 76
    found = {}
    if flags & 0x01:  # a list of item identifiers
        offset += 2 + struct.unpack_from("<H", data, offset)[0]
    if flags & 0x02:  # where the target is
        size, _, _, _, base_offset = struct.unpack_from("<IIIII", data, offset)
        found["target"] = data[offset + base_offset:].split(b"\0")[0].decode("latin-1")
        offset += size
    unicode = flags & 0x80
    for bit, name in [(0x04, "description"), (0x08, "relative path"), (0x10, "working folder"),
                      (0x20, "arguments"), (0x40, "icon")]:
        if flags & bit:
            count = struct.unpack_from("<H", data, offset)[0]
            width = 2 if unicode else 1
            text = data[offset + 2:offset + 2 + count * width]
            # Wine counts the terminating NUL as well.
            found[name] = text.decode("utf-16-le" if unicode else "latin-1").rstrip("\0")
            offset += 2 + count * width
    return found


def build_installer(cpack_config: str, folder: Path, version: str | None = None) -> Path:
    command = ["cpack", "--config", cpack_config, "-G", "External", "-B", str(folder)]
    if version:
        command += ["-R", version]
    built = run(command)
    installers = list(folder.glob("*.msi"))
    if built.returncode != 0 or len(installers) != 1:
        sys.exit(f"cpack did not build one installer:\n{built.stdout}{built.stderr}")
    return installers[0]


def tables(installer: Path, folder: Path) -> dict[str, list[dict[str, str]]]:
    """The installer's tables as msidump writes them, each row by column name."""
    folder.mkdir()
    run(["msidump", "--tables", str(installer)], cwd=folder, check=True)
    found = {}
    for table in folder.glob("*.idt"):
        lines = table.read_text(encoding="latin-1").replace("\r", "").splitlines()
        columns = lines[0].split("\t")
        found[table.stem] = [dict(zip(columns, line.split("\t"))) for line in lines[3:]]
    return found


def main():
    cpack_config, work, prefix = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    wine = Wine(sys.argv[4], sys.argv[5], prefix)
    icon, version = Path(sys.argv[6]).read_bytes(), sys.argv[7]
    major, minor, patch = version.split(".")
    newer = f"{major}.{minor}.{int(patch) + 1}"
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)

    installer = build_installer(cpack_config, work / "current")
    newer_installer = build_installer(cpack_config, work / "newer", newer)
    print(f"{installer.name}: {installer.stat().st_size} bytes")
    staged = next((work / "current" / "_CPack_Packages").glob("*/External/*/"))

    print(run(["msiinfo", "suminfo", str(installer)], check=True).stdout, end="")
    current, later = tables(installer, work / "tables"), tables(newer_installer, work / "newer-tables")
    for name in ["Property", "Directory", "Component", "File", "Shortcut", "Upgrade"]:
        print(f"{name}: " + "; ".join("|".join(row.values()) for row in current.get(name, [])))
    properties = {row["Property"]: row["Value"] for row in current.get("Property", [])}
    later_properties = {row["Property"]: row["Value"] for row in later.get("Property", [])}
    check(properties.get("ProductVersion") == version and
          later_properties.get("ProductVersion") == newer,
          f"product versions {properties.get('ProductVersion')} and "
          f"{later_properties.get('ProductVersion')}, not {version} and {newer}")
    check(properties.get("UpgradeCode") == later_properties.get("UpgradeCode") and
          properties.get("ProductCode") != later_properties.get("ProductCode"),
          "two builds share the upgrade code and have product codes of their own")
    check(properties.get("ALLUSERS") == "1", "the installer is for every user of the machine")
    template = run(["msiinfo", "suminfo", str(installer)]).stdout
    check("Template: x64;1033" in template, "the installer is for 64-bit Windows")

    # A prefix left by an earlier run that stopped half-way is made again.
    if prefix.exists() and ((wine.drive_c / "Program Files/Movalquin").exists() or
                            wine.registry_naming("Movalquin")):
        shutil.rmtree(prefix)
    if not prefix.exists():
        wine.run("wineboot", "--init")
    before = wine.files()
    named_before = wine.registry_naming("Pendulix", "Movalquin")

    installed = wine.run("msiexec", "/i", str(installer), "/qn")
    check(installed.returncode == 0, f"msiexec /i gave {installed.returncode}")
    folder = wine.unix_path(INSTALL_FOLDER)
    present = {path.name for path in folder.iterdir()} if folder.is_dir() else set()
    check(present == INSTALLED_FILES, f"{INSTALL_FOLDER} holds {sorted(present)}")
    for name in present & INSTALLED_FILES:
        check(filecmp.cmp(folder / name, staged / name, shallow=False),
              f"the installed {name} is not the built one")

    shortcuts = [path for menu in START_MENUS for path in wine.drive_c.glob(f"{menu}/Pendulix.lnk")]
    if check(len(shortcuts) == 1, f"Start-menu shortcuts named Pendulix: {shortcuts}"):
        shortcut = read_shortcut(shortcuts[0])
        check(shortcut.get("target") == f"{INSTALL_FOLDER}\\Pendulix.exe",
              f"the shortcut leads to {shortcut.get('target')}")
        icon_file = wine.unix_path(shortcut.get("icon", "C:\\"))
        check(icon_file.is_file() and icon_file.read_bytes() == icon,
              f"the shortcut's icon {shortcut.get('icon')} is not the program's")

    cli = wine.run(f"{INSTALL_FOLDER}\\pendulix-cli.exe", "4", "1500", "3000")
    check(cli.returncode == 0 and cli.stdout == "1,125,000.00\n",
          f"the installed pendulix-cli.exe 4 1500 3000 gave {cli.returncode}, "
          f"{cli.stdout!r}, {cli.stderr!r}")

    def entries() -> dict[str, dict[str, str]]:
        return {code: values for code, values in wine.registry(UNINSTALL_KEY).items()
                if values.get("DisplayName") == "Pendulix"}

    found = entries()
    if check(len(found) == 1, f"installed-apps entries named Pendulix: {list(found)}"):
        entry = next(iter(found.values()))
        check(entry.get("Publisher") == "Movalquin" and entry.get("DisplayVersion") == version
              and entry.get("NoModify") == "0x1",
              f"the installed-apps entry reads {entry}")
        # Installed apps show the icon the product's registration names.
        product = [values for values in wine.registry(PRODUCTS_KEY).values()
                   if values.get("ProductName") == "Pendulix"]
        product_icon = wine.unix_path(product[0].get("ProductIcon", "C:\\")) if product else None
        check(product_icon is not None and product_icon.is_file() and
              product_icon.read_bytes() == icon, f"the product's icon: {product}")

    upgraded = wine.run("msiexec", "/i", str(newer_installer), "/qn")
    check(upgraded.returncode == 0, f"msiexec /i of version {newer} gave {upgraded.returncode}")
    found = entries()
    check([values.get("DisplayVersion") for values in found.values()] == [newer],
          f"after the upgrade, entries of versions "
          f"{[values.get('DisplayVersion') for values in found.values()]}")
    present = {path.name for path in folder.iterdir()} if folder.is_dir() else set()
    check(present == INSTALLED_FILES, f"after the upgrade {INSTALL_FOLDER} holds {sorted(present)}")

    removed = wine.run("msiexec", "/x", str(newer_installer), "/qn")
    check(removed.returncode == 0, f"msiexec /x gave {removed.returncode}")
    check(not entries(), "the installed-apps entry is gone")
    left = sorted(wine.files() - before - SYSTEM_FOLDERS)
    check(not left, f"left behind: {left}")
    named = sorted(wine.registry_naming("Pendulix", "Movalquin") - named_before)
    check(not named, f"the registry still names Pendulix or Movalquin: {named[:10]}")

    for failure in failures:
        print(f"FAILED: {failure}", file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
