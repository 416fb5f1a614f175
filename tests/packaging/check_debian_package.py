#!/usr/bin/env python3
"""Builds the Debian package with CPack and checks it as a user and Debian's tools see it: the
files it holds, the dependencies found from the programs' libraries, lintian, the desktop entry
and the AppStream metadata as installed, pendulix-cli run from the unpacked package, the manual
pages, and the hardening of both programs. Usage: check_debian_package.py CPACK_CONFIG WORK_DIR"""

import os
import platform
import shutil
import subprocess
import sys
from pathlib import Path

EXPECTED_FILES = {
    "usr/bin/Pendulix",
    "usr/bin/pendulix-cli",
    "usr/share/applications/com.movalquin.Pendulix.desktop",
    "usr/share/doc/pendulix/changelog.gz",
    "usr/share/doc/pendulix/copyright",
    "usr/share/icons/hicolor/32x32/apps/com.movalquin.Pendulix.png",
    "usr/share/icons/hicolor/48x48/apps/com.movalquin.Pendulix.png",
    "usr/share/icons/hicolor/128x128/apps/com.movalquin.Pendulix.png",
    "usr/share/icons/hicolor/256x256/apps/com.movalquin.Pendulix.png",
    "usr/share/icons/hicolor/scalable/apps/com.movalquin.Pendulix.svg",
    "usr/share/man/man1/Pendulix.1.gz",
    "usr/share/man/man1/pendulix-cli.1.gz",
    "usr/share/metainfo/com.movalquin.Pendulix.metainfo.xml",
}

# Found by dpkg-shlibdeps in the programs (the C and C++ runtimes, Qt's widgets), and the one
# named by hand: the platform plugins the window cannot start without.
EXPECTED_DEPENDENCIES = {"libc6", "libstdc++6", "libqt6widgets6", "qt6-qpa-plugins"}

failures = []


def check(condition: bool, message: str):
    if not condition:
        failures.append(message)


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


def check_hardening(program: Path):
    """The hardening a distribution builds its packages with. Control-flow protection is the one
    feature whose marker neither Debian 12 nor Debian 13 can give: their C library's start files
    (Scrt1.o, crti.o, crtn.o) carry no IBT/SHSTK property, so the linker rightly leaves it out;
    the program's own code is checked for the branch-target instructions the compiler adds
    instead. Debian 13's hardening-check also asks for "Branch Protection", which it finds only
    as AArch64's BTI/PAC property: on amd64 that is the control-flow protection just named."""
    options, skipped = ["--nocfprotection"], ["Control flow integrity"]
    checker = Path(shutil.which("hardening-check") or "hardening-check")
    if (platform.machine() == "x86_64" and checker.is_file()
            and "nobranchprotection" in checker.read_text(errors="replace")):
        options.append("--nobranchprotection")
        skipped.append("Branch Protection")
    report = run(["hardening-check", *options, str(program)])
    print(report.stdout, end="")
    lacking = [line.strip() for line in report.stdout.splitlines()[1:]
               if ": no" in line and not line.strip().startswith(tuple(skipped))]
    check(report.returncode == 0 and not lacking,
          f"hardening-check {program.name}: {lacking or report.stdout + report.stderr}")
    code = run(["objdump", "--disassemble", "--section=.text", str(program)]).stdout
    check(code.count("endbr64") > 20, f"{program.name}: built without -fcf-protection")


def main():
    cpack_config, work = sys.argv[1], Path(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)

    built = run(["cpack", "--config", cpack_config, "-G", "DEB", "-B", str(work)])
    packages = list(work.glob("*.deb"))
    if built.returncode != 0 or len(packages) != 1:
        sys.exit(f"cpack did not build one .deb:\n{built.stdout}{built.stderr}")
    package = packages[0]
    print(f"{package.name}: {package.stat().st_size} bytes")

    def field(name: str) -> str:
        return run(["dpkg-deb", "--field", str(package), name], check=True).stdout.strip()

    listing = run(["dpkg-deb", "--contents", str(package)], check=True).stdout.splitlines()
    files = {line.split()[5].removeprefix("./") for line in listing if not line.startswith("d")}
    check(files == EXPECTED_FILES, f"unexpected contents: extra {sorted(files - EXPECTED_FILES)}, "
                                   f"missing {sorted(EXPECTED_FILES - files)}")
    for line in listing:
        check(line.split()[1] == "root/root", f"not owned by root: {line}")

    recommends = field("Recommends")
    check(recommends == "fonts-liberation | fonts-liberation2",
          f"Recommends is {recommends!r}, not the fonts with Arial's metrics")

    depends = field("Depends")
    names = {item.split()[0] for item in depends.split(",") if item.strip()}
    check(EXPECTED_DEPENDENCIES <= names,
          f"Depends lacks {sorted(EXPECTED_DEPENDENCIES - names)}: {depends}")

    # A warning fails as an error does; of lintian's informational tags only those of the
    # hardening count.
    lintian = run(["lintian", "--fail-on", "error,warning", "--display-info", str(package)])
    shown = [line for line in lintian.stdout.splitlines()
             if line.startswith(("E:", "W:")) or "hardening-" in line]
    print("\n".join(shown))
    check(lintian.returncode == 0 and not shown, "lintian found errors, warnings or missing "
          "hardening:\n" + "\n".join(shown))

    root = work / "root"
    run(["dpkg-deb", "--extract", str(package), str(root)], check=True)

    desktop = run(["desktop-file-validate",
                   str(root / "usr/share/applications/com.movalquin.Pendulix.desktop")])
    check(desktop.returncode == 0 and not desktop.stdout.strip(),
          f"desktop-file-validate:\n{desktop.stdout}{desktop.stderr}")
    appstream = run(["appstreamcli", "validate", "--no-net", "--no-color",
                     str(root / "usr/share/metainfo/com.movalquin.Pendulix.metainfo.xml")])
    check(appstream.returncode == 0,
          f"appstreamcli validate:\n{appstream.stdout}{appstream.stderr}")

    environment = dict(os.environ, LC_ALL="C")
    cli = str(root / "usr/bin/pendulix-cli")
    result = run([cli, "4", "1500", "3000"], env=environment)
    check(result.returncode == 0 and result.stdout == "1,125,000.00\n" and not result.stderr,
          f"pendulix-cli 4 1500 3000 gave {result.returncode}, {result.stdout!r}, "
          f"{result.stderr!r}")
    version = run([cli, "--version"], env=environment).stdout
    check(version == f"pendulix-cli {field('Version')}\n",
          f"--version says {version!r}, the package {field('Version')}")

    for program in ["Pendulix", "pendulix-cli"]:
        check_hardening(root / "usr/bin" / program)

    manual_environment = dict(environment, LC_ALL="C.UTF-8", MANWIDTH="80")
    for page, name_line in [("pendulix-cli", "pendulix-cli - work out the fourth proportional"),
                            ("Pendulix", "Pendulix - a one-window calculator")]:
        manual = run(["man", "--warnings", "-l", str(root / f"usr/share/man/man1/{page}.1.gz")],
                     env=manual_environment)
        check(manual.returncode == 0 and name_line in manual.stdout and not manual.stderr,
              f"man -l {page}.1.gz: {manual.returncode}\n{manual.stderr}{manual.stdout[:400]}")
        if page == "pendulix-cli":
            for section in ["SYNOPSIS", "OPTIONS", "ENVIRONMENT", "EXIT STATUS"]:
                check(section in manual.stdout, f"the manual page of {page} has no {section}")

    for failure in failures:
        print(f"FAILED: {failure}", file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
