#!/usr/bin/env python3
"""Installs the Debian package as a user does, on a minimal Debian system, and uses it there.

The system is a root made once with debootstrap (--variant=minbase) from this machine's own
package sources and kept in the build tree, beside the packages apt downloads into it. Each run
works in a private mount namespace on an overlay of that root, so the run's changes vanish with
it and the root stays as it was made. There the package is installed with apt-get from its file,
`pendulix-cli 4 1500 3000` must print 1,125,000.00, and `Pendulix` is started on the X server the
test runs under: its window must map, calculate from the keyboard and show 1,125,000.00 (read
back from a screenshot, which is kept); then the package is removed and purged, and none of its
files may stay. The X server and the tools that drive it run outside the root: inside, they would
bring X libraries along and hide a dependency the package forgot.

Reported as skipped, with the reason, where the root cannot be made: not root, no debootstrap,
no Debian package source for this release, or none reachable.

    xvfb-run -a -s "-screen 0 1280x1024x24" python3 check_debian_package_on_clean_system.py \\
        CPACK_CONFIG WORK_DIR ROOT_DIR X_DISPLAY_HELPERS SCREENSHOT_DIR
"""
import os
import re
import shutil
import subprocess
import sys
import time
import urllib.request
from pathlib import Path

SKIPPED = 77  # the test's SKIP_RETURN_CODE
IN_PRIVATE_NAMESPACE = "PENDULIX_PRIVATE_MOUNTS"
CAPTION = "Movalquin - Pendulix"
EDIT4 = (440, 113, 121, 27)  # the result field: left, top, width, height in the client area
EXPECTED = "1,125,000.00"
# Older package lists than this are read again before a run, as a user's apt would be.
LISTS_MAX_AGE_SECONDS = 24 * 3600
# What a run changes that is not the package's to clean up: the user's home, temporary files,
# and apt's and dpkg's own records and caches.
UNCHECKED = ("proc", "sys", "dev", "run", "tmp", "root", "var/cache/apt", "var/lib/apt",
             "var/lib/dpkg", "var/log", "var/cache/debconf", "var/cache/ldconfig")
ROOT_ENVIRONMENT = ["PATH=/usr/sbin:/usr/bin:/sbin:/bin", "HOME=/root", "LANG=C.UTF-8",
                    "DEBIAN_FRONTEND=noninteractive"]


def skip(reason: str):
    print(f"SKIPPED: {reason}", flush=True)
    sys.exit(SKIPPED)


def run(command, **options) -> subprocess.CompletedProcess:
    return subprocess.run(command, capture_output=True, text=True, **options)


def in_root(root: Path, *command: str, **options) -> subprocess.CompletedProcess:
    return run(["chroot", str(root), "env", "-i", *ROOT_ENVIRONMENT, *command], **options)


def machine_release() -> str:
    """This machine's Debian release, by its code name."""
    release = dict(line.split("=", 1) for line in
                   Path("/etc/os-release").read_text().splitlines() if "=" in line)
    codename = release.get("VERSION_CODENAME", "").strip('"')
    if release.get("ID") != "debian" or not codename:
        skip("this machine is not Debian: its package sources cannot make a Debian root")
    return codename


def machine_sources(codename: str | None = None) -> tuple[str, list[tuple[str, str]]]:
    """A release (this machine's by default) and the Debian package sources for it: (address,
    suite) pairs for the release itself and its updates and security suites, from the one-line and
    the deb822 source files alike. Another release comes from the addresses this machine's own
    release comes from, under its own suite names."""
    own = machine_release()
    codename = codename or own
    wanted = {own, f"{own}-updates", f"{own}-security"}
    entries = []
    files = [Path("/etc/apt/sources.list")] + sorted(Path("/etc/apt/sources.list.d").glob("*"))
    for source in files:
        if not source.is_file():
            continue
        text = source.read_text(errors="replace")
        if source.suffix == ".sources":
            for stanza in re.split(r"\n\s*\n", text):
                fields = {}
                for line in stanza.splitlines():
                    if ":" in line and not line.startswith(("#", " ")):
                        name, value = line.split(":", 1)
                        fields[name.strip().lower()] = value.split()
                if ("deb" in fields.get("types", []) and "main" in fields.get("components", [])
                        and fields.get("enabled", ["yes"]) != ["no"]):
                    entries += [(uri, suite) for uri in fields.get("uris", [])
                                for suite in fields.get("suites", [])]
        elif source.suffix in ("", ".list"):
            for line in text.splitlines():
                words = re.sub(r"\[[^]]*\]", "", line.split("#")[0]).split()
                if len(words) >= 4 and words[0] == "deb" and "main" in words[3:]:
                    entries.append((words[1], words[2]))
    debian = [(uri.rstrip("/"), codename + suite[len(own):]) for uri, suite in entries
              if suite in wanted and uri.startswith(("http://", "https://"))]
    return codename, list(dict.fromkeys(debian))


def make_root(base: Path, codename: str | None = None):
    """The minimal system of a release (this machine's by default), from this machine's sources,
    with their local apt settings."""
    codename, sources = machine_sources(codename)
    mirror = next((uri for uri, suite in sources if suite == codename), None)
    if mirror is None:
        skip(f"no Debian package source for {codename} among this machine's apt sources")
    try:
        with urllib.request.urlopen(f"{mirror}/dists/{codename}/Release", timeout=20):
            pass
    except OSError as error:
        skip(f"the package source {mirror} cannot be reached: {error}")

    partial = base.with_name(base.name + ".partial")
    shutil.rmtree(partial, ignore_errors=True)
    started = time.monotonic()
    made = run(["debootstrap", "--variant=minbase", codename, str(partial), mirror])
    if made.returncode != 0:
        # A sandbox may refuse what debootstrap does (device nodes, say) although the mirror
        # answers: the root cannot be made here, which says nothing of the package.
        skip(f"debootstrap could not make the root from {mirror}:\n{made.stdout[-3000:]}"
             f"{made.stderr[-3000:]}")
    (partial / "etc/apt/sources.list").write_text(
        "".join(f"deb {uri} {suite} main\n" for uri, suite in sources))
    # The settings this machine keeps for reaching its sources (a proxy, say) are its own files:
    # those no package owns.
    for setting in sorted(Path("/etc/apt/apt.conf.d").glob("*")):
        if run(["dpkg", "--search", str(setting)]).returncode != 0:
            shutil.copy(setting, partial / "etc/apt/apt.conf.d" / setting.name)
    in_root(partial, "apt-get", "clean", check=True)
    partial.rename(base)
    print(f"made the {codename} root from {mirror} in {time.monotonic() - started:.0f} s "
          f"({count_installed(base)} packages)", flush=True)


def refresh_lists(base: Path, stamp: Path):
    """Reads the package lists again when they are older than a day. The stamp tells when they
    were last read: apt dates the lists by the server's dates, not by when it fetched them."""
    if stamp.exists() and time.time() - stamp.stat().st_mtime < LISTS_MAX_AGE_SECONDS:
        return
    updated = in_root(base, "apt-get", "update")
    if updated.returncode == 0:
        stamp.touch()
    else:  # what apt has already downloaded may still serve
        print(f"apt-get update in the root failed; going on with the lists it has:\n"
              f"{updated.stdout[-2000:]}{updated.stderr[-2000:]}", flush=True)


def count_installed(root: Path) -> int:
    listed = in_root(root, "dpkg-query", "-W", "-f=${db:Status-Abbrev}\n", check=True).stdout
    return sum(1 for line in listed.splitlines() if line.startswith("ii"))


def paths(root: Path) -> set[str]:
    """Every file, link and folder of the system, but for what UNCHECKED names."""
    found = set()
    for folder, folders, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        relative = "" if relative == "." else relative + "/"
        folders[:] = [name for name in folders if relative + name not in UNCHECKED]
        found.update(relative + name for name in folders + files)
    return found


def owned_paths(root: Path) -> set[str]:
    owned = set()
    for listing in (root / "var/lib/dpkg/info").glob("*.list"):
        owned.update(line.lstrip("/") for line in listing.read_text().splitlines())
    return owned


def read_result(window: int, screenshot_dir: Path, helpers) -> str:
    """The result field's text, read from a screenshot of the window by OCR."""
    shot = screenshot_dir / "pendulix.png"
    helpers.screenshot(window, shot)
    left, top, width, height = EDIT4
    field = screenshot_dir / "pendulix-result.png"
    run(["convert", str(shot), "-crop", f"{width}x{height}+{left}+{top}", "+repage",
         "-colorspace", "gray", "-resize", "400%", str(field)], check=True)
    read = run(["tesseract", str(field), "-", "--psm", "7", "-c",
                "tessedit_char_whitelist=0123456789,.-"], check=True)
    return read.stdout.strip()


def use_window(root: Path, screenshot_dir: Path, helpers, check):
    """Starts the installed window on this test's X server and calculates from the keyboard."""
    environment = [f"DISPLAY={os.environ['DISPLAY']}", "XDG_RUNTIME_DIR=/tmp/runtime-root"]
    (root / "tmp/runtime-root").mkdir(mode=0o700, exist_ok=True)
    if os.environ.get("XAUTHORITY"):
        shutil.copy(os.environ["XAUTHORITY"], root / "tmp/xauthority")
        environment.append("XAUTHORITY=/tmp/xauthority")
    process = subprocess.Popen(
        ["chroot", str(root), "env", "-i", *ROOT_ENVIRONMENT, *environment, "Pendulix"],
        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        window, deadline = None, time.monotonic() + 30
        while window is None and process.poll() is None and time.monotonic() < deadline:
            window = helpers.find_window(f"^{CAPTION}$", time.monotonic() + 1)
        if not check(window is not None, f"the installed Pendulix maps a window «{CAPTION}»"):
            return
        time.sleep(0.3)
        check(helpers.window_info(window).get("Map State") == "IsViewable", "the window is viewable")
        helpers.run("xdotool", "windowfocus", "--sync", str(window))
        time.sleep(0.3)
        helpers.type_text("4")
        helpers.keys("Tab")
        helpers.type_text("1500")
        helpers.keys("Tab")
        helpers.type_text("3000")
        helpers.keys("Tab", "Return")
        time.sleep(0.5)
        result = read_result(window, screenshot_dir, helpers)
        check(result == EXPECTED, f"the window shows {EXPECTED} (read {result!r})")
        code = helpers.close_and_wait_for_exit(window, process)
        check(code == 0, f"closing the window ends the program with exit code 0 (got {code})")
    finally:
        if process.poll() is None:
            process.kill()
        output, errors = process.communicate()
        if output or errors:
            print(f"Pendulix wrote:\n{output}{errors}", end="")


def enter_private_namespace(tools: list[str]):
    """Runs this script again in a mount namespace of its own, once it is known that the root can
    be made and entered here; skips the test where it cannot."""
    if os.environ.get(IN_PRIVATE_NAMESPACE) == "1":
        return
    if os.geteuid() != 0:
        skip("making a Debian root and changing into it needs root")
    for tool in ["debootstrap", "chroot", "unshare", *tools]:
        if shutil.which(tool) is None:
            skip(f"{tool} is missing (scripts/install-deps.sh test installs it)")
    if run(["unshare", "--mount", "true"]).returncode != 0:
        skip("this machine does not let the test make a private mount namespace")
    # Every mount made from here on vanishes when the test ends, however it ends.
    os.execvpe("unshare", ["unshare", "--mount", "--propagation", "private",
                           sys.executable, *sys.argv],
               dict(os.environ, **{IN_PRIVATE_NAMESPACE: "1"}))


def ready_root(root_dir: Path, codename: str | None = None) -> Path:
    """The minimal root kept in root_dir (made on the first run), its package lists fresh."""
    base = root_dir / "base"
    if not base.is_dir():
        make_root(base, codename)
    refresh_lists(base, root_dir / "lists-read")
    return base


def build_package(cpack_config: str, folder: Path) -> Path:
    shutil.rmtree(folder, ignore_errors=True)
    built = run(["cpack", "--config", cpack_config, "-G", "DEB", "-B", str(folder)])
    packages = list(folder.glob("*.deb"))
    if built.returncode != 0 or len(packages) != 1:
        sys.exit(f"cpack did not build one .deb:\n{built.stdout}{built.stderr}")
    return packages[0]


def install_and_use(package: Path, base: Path, archives: Path, work: Path, screenshot_dir: Path,
                    helpers, check) -> bool:
    """Installs the package with apt-get on an overlay of the root, uses both programs, removes
    and purges it; False where it could not be installed."""
    merged, upper, scratch = work / "root", work / "changes", work / "overlay-work"
    for folder in [merged, upper, scratch]:
        shutil.rmtree(folder, ignore_errors=True)
    for folder in [merged, upper, scratch, archives, screenshot_dir]:
        folder.mkdir(parents=True, exist_ok=True)
    mounted = run(["mount", "-t", "overlay", "overlay", "-o",
                   f"lowerdir={base},upperdir={upper},workdir={scratch}", str(merged)])
    if mounted.returncode != 0:
        skip(f"an overlay on the root cannot be mounted: {mounted.stderr.strip()}")
    # The packages apt downloads stay for the next run; /proc, as a booted system has it.
    run(["mount", "--bind", str(archives), str(merged / "var/cache/apt/archives")], check=True)
    run(["mount", "-t", "proc", "proc", str(merged / "proc")], check=True)

    try:
        before_paths, before_count = paths(merged), count_installed(merged)
        shutil.copy(package, merged / "tmp")
        started = time.monotonic()
        # dpkg without its syncs: the run's files are thrown away anyway.
        installed = in_root(merged, "sh", "-c", f"cd /tmp && apt-get install --yes "
                            f"-o Dpkg::Options::=--force-unsafe-io ./{package.name}")
        download = re.search(r"Need to get (.*) of archives", installed.stdout)
        print(f"apt-get install ./{package.name}: {count_installed(merged) - before_count} "
              f"packages in {time.monotonic() - started:.0f} s"
              f"{f', downloaded {download.group(1)}' if download else ''}", flush=True)
        if installed.returncode != 0 and re.search(
                r"Failed to fetch|Could not resolve|Could not connect|Temporary failure",
                installed.stdout + installed.stderr):
            skip(f"the packages the .deb needs cannot be downloaded:\n{installed.stderr[-2000:]}")
        if not check(installed.returncode == 0, "apt-get installs the package from its file"):
            print(installed.stdout[-4000:], installed.stderr[-4000:])
            return False

        status = in_root(merged, "dpkg-query", "-W", "-f=${db:Status-Abbrev}", "fonts-liberation")
        check(status.stdout.startswith("ii"), "the recommended fonts are installed with it")
        arial = in_root(merged, "fc-match", "Arial").stdout.strip()
        check('"Liberation Sans"' in arial, f"fontconfig gives Liberation Sans for Arial ({arial})")

        cli = in_root(merged, "pendulix-cli", "4", "1500", "3000")
        check(cli.returncode == 0 and cli.stdout == EXPECTED + "\n",
              f"pendulix-cli 4 1500 3000 prints {EXPECTED} (got {cli.returncode}, "
              f"{cli.stdout!r}, {cli.stderr!r})")

        use_window(merged, screenshot_dir, helpers, check)

        package_paths = {line.lstrip("/") for line in
                         in_root(merged, "dpkg-query", "-L", "pendulix").stdout.splitlines()
                         if line.strip("/.")}
        removed = in_root(merged, "apt-get", "remove", "--yes", "pendulix")
        check(removed.returncode == 0 and not (merged / "usr/bin/Pendulix").exists() and
              not (merged / "usr/bin/pendulix-cli").exists(),
              "apt-get remove takes the programs away")
        # apt knows a package installed from its file no longer once it is removed: dpkg purges.
        purged = in_root(merged, "dpkg", "--purge", "pendulix")
        status = in_root(merged, "dpkg-query", "-W", "-f=${db:Status-Abbrev}", "pendulix")
        if not check(purged.returncode == 0 and not status.stdout.startswith(("ii", "rc")),
                     "purged, dpkg keeps no record of it"):
            print(f"status {status.stdout!r}; dpkg --purge: {purged.returncode}\n"
                  f"{purged.stdout[-2000:]}{purged.stderr[-2000:]}")

        after = paths(merged)
        owned = owned_paths(merged)
        left = sorted(path for path in after - owned if path in package_paths or (
            path not in before_paths and re.search("pendulix|movalquin", path, re.IGNORECASE)))
        check(not left, f"nothing of the package stays behind (left: {left})")
    finally:
        for mount in ["proc", "var/cache/apt/archives", ""]:
            run(["umount", "--lazy", str(merged / mount)])
        shutil.rmtree(work / "changes", ignore_errors=True)
        shutil.rmtree(work / "overlay-work", ignore_errors=True)
    print(f"screenshots in {screenshot_dir}")
    return True


def main() -> int:
    cpack_config, work, root_dir = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    helpers_dir, screenshot_dir = sys.argv[4], Path(sys.argv[5])
    sys.path.insert(0, helpers_dir)
    import x_display as helpers

    enter_private_namespace(["tesseract"])
    check = helpers.Checks()
    base = ready_root(root_dir)
    shutil.rmtree(work, ignore_errors=True)
    package = build_package(cpack_config, work / "deb")
    install_and_use(package, base, root_dir / "archives", work, screenshot_dir, helpers, check)
    return check.summary()




if __name__ == "__main__":
    sys.exit(main())
