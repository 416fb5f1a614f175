#!/usr/bin/env python3
"""The project's own `make check` on a minimal Debian 13, and the Debian package built there
installed and used on a clean Debian 13, on a machine that runs another release.

Two roots are kept in ROOT_DIR between runs: base/, made once with debootstrap (--variant=minbase)
from this machine's package sources under Debian 13's suite names, and builder/, a copy of it into
which the source is copied (src/) and where scripts/install-deps.sh installs the test tier and
`make check` builds; its build tree stays there, so that a later run installs nothing and builds
only what changed. The package that build makes is then installed, used, removed and purged on an
overlay of base/, as the clean-system test does on this machine's own release, and so is the
package built on this machine, which users of Debian 13 may be given as well.

Reported as skipped, with the reason, where the roots cannot be made (not root, no debootstrap, no
package source reachable), and where this machine runs Debian 13 itself: `make test` there is
already that run.

    xvfb-run -a -s "-screen 0 1280x1024x24" python3 check_make_check_on_debian13.py \\
        SOURCE_DIR ROOT_DIR X_DISPLAY_HELPERS SCREENSHOT_DIR CPACK_CONFIG [MAKE_TARGET...]

MAKE_TARGET is `check` unless named (`windows` runs the Windows build under Debian 13's wine).
"""
import os
import shutil
import subprocess
import sys
import time
from pathlib import Path

from check_debian_package_on_clean_system import (ROOT_ENVIRONMENT, build_package,
                                                  enter_private_namespace, install_and_use,
                                                  machine_release, ready_root, run, skip)

RELEASE = "trixie"  # Debian 13
SOURCE_IN_ROOT = "src"


def source_files(source: Path) -> list[str]:
    """The files a clone of the project holds (and new ones not ignored); the whole tree but for
    build/ where the source is not a git checkout."""
    listed = run(["git", "-C", str(source), "ls-files", "-co", "--exclude-standard", "-z"])
    if listed.returncode == 0:
        return [name for name in listed.stdout.split("\0") if name]
    found = []
    for folder, folders, files in os.walk(source):
        relative = Path(folder).relative_to(source)
        folders[:] = [name for name in folders
                      if not (relative == Path(".") and name in ("build", ".git"))]
        found += [str(relative / name) for name in files]
    return found


def copy_source(source: Path, destination: Path):
    """Makes destination hold the source's files; only a file whose content differs is written
    (and so dated now), so that the build tree in it rebuilds what changed and no more. What the
    source no longer has goes, but for build/."""
    wanted = set(source_files(source))
    for name in wanted:
        origin, copy = source / name, destination / name
        if not origin.is_file():  # a deleted file git still lists
            continue
        content = origin.read_bytes()
        if copy.is_file() and copy.read_bytes() == content:
            continue
        copy.parent.mkdir(parents=True, exist_ok=True)
        copy.write_bytes(content)
        shutil.copymode(origin, copy)
    for folder, folders, files in os.walk(destination):
        relative = Path(folder).relative_to(destination)
        if relative == Path("."):
            folders[:] = [name for name in folders if name != "build"]
        for name in files:
            if str(relative / name) not in wanted:
                (Path(folder) / name).unlink()


def make_builder(base: Path, builder: Path):
    partial = builder.with_name(builder.name + ".partial")
    shutil.rmtree(partial, ignore_errors=True)
    run(["cp", "-a", "--reflink=auto", str(base), str(partial)], check=True)
    partial.rename(builder)


def make_in_root(builder: Path, targets: list[str], log: Path) -> bool:
    """The test tier installed by the project's script, then make, as a user runs them, with the
    output in log."""
    # /proc and the devices, as a booted system has them (Xvfb, dbus and Qt use /dev/shm); and
    # this machine's /tmp, where X servers leave their locks: an X server's abstract socket is
    # seen across the root, so the root's tests must pick display numbers no other server holds.
    run(["mount", "-t", "proc", "proc", str(builder / "proc")], check=True)
    run(["mount", "--rbind", "/dev", str(builder / "dev")], check=True)
    run(["mount", "--make-rslave", str(builder / "dev")], check=True)
    run(["mount", "--bind", "/tmp", str(builder / "tmp")], check=True)
    started = time.monotonic()
    with log.open("w") as output:
        made = subprocess.run(
            ["chroot", str(builder), "env", "-i", *ROOT_ENVIRONMENT, "bash", "-c",
             f"cd /{SOURCE_IN_ROOT} && bash scripts/install-deps.sh test && "
             f"make --no-print-directory {' '.join(targets)}"],
            stdout=output, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
    print(f"make {' '.join(targets)} on Debian 13: exit code {made.returncode} in "
          f"{time.monotonic() - started:.0f} s (log: {log})", flush=True)
    if made.returncode != 0:
        print("".join(log.read_text(errors="replace").splitlines(keepends=True)[-150:]))
    return made.returncode == 0


def main() -> int:
    source, root_dir = Path(sys.argv[1]), Path(sys.argv[2])
    helpers_dir, screenshot_dir, cpack_config = sys.argv[3], Path(sys.argv[4]), sys.argv[5]
    targets = sys.argv[6:] or ["check"]
    sys.path.insert(0, helpers_dir)
    import x_display as helpers

    if machine_release() == RELEASE:
        skip("this machine runs Debian 13 itself: its own make test is that run")
    enter_private_namespace(["tesseract", "cp"])
    check = helpers.Checks()
    started = time.monotonic()
    base = ready_root(root_dir, RELEASE)
    builder = root_dir / "builder"
    if not builder.is_dir():
        make_builder(base, builder)
    copy_source(source, builder / SOURCE_IN_ROOT)
    print(f"roots ready and source copied in {time.monotonic() - started:.0f} s", flush=True)

    made = make_in_root(builder, targets, root_dir / f"make-{'-'.join(targets)}.log")
    check(made, f"make {' '.join(targets)} passes on Debian 13")
    if targets != ["check"]:
        return check.summary()
    # The packages are tried even after a failed test: what the build made can still be judged.

    build = builder / SOURCE_IN_ROOT / "build/default"
    shutil.rmtree(build / "debian13-deb", ignore_errors=True)
    packed = subprocess.run(
        ["chroot", str(builder), "env", "-i", *ROOT_ENVIRONMENT, "cpack", "--config",
         f"/{SOURCE_IN_ROOT}/build/default/CPackConfig.cmake", "-G", "DEB", "-B",
         f"/{SOURCE_IN_ROOT}/build/default/debian13-deb"], capture_output=True, text=True)
    packages = list((build / "debian13-deb").glob("*.deb"))
    if not check(packed.returncode == 0 and len(packages) == 1,
                 "cpack builds one .deb on Debian 13"):
        print(packed.stdout[-3000:], packed.stderr[-3000:])
        return check.summary()
    print("== the package built on Debian 13, on a clean Debian 13", flush=True)
    install_and_use(packages[0], base, root_dir / "archives", root_dir / "clean-system",
                    screenshot_dir / "debian13-package", helpers, check)
    print("== the package built on this machine, on a clean Debian 13", flush=True)
    ours = build_package(cpack_config, root_dir / "this-machine-deb")
    install_and_use(ours, base, root_dir / "archives", root_dir / "clean-system",
                    screenshot_dir / "this-machine-package", helpers, check)
    print(f"in all {time.monotonic() - started:.0f} s")
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
