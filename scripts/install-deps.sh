#!/usr/bin/env bash
# Installs the Debian packages a command needs, once: nothing is downloaded when they are all
# present already.   Usage: scripts/install-deps.sh run|web|test
#   run   building and starting the window (make run)
#   web   building the page and serving it (make web, make run-web)
#   test  everything the tests need besides: sanitizers, fuzzers, the Windows build under wine,
#         a virtual X server, locales (make test)
set -euo pipefail

run_packages=(
  build-essential cmake ninja-build pkg-config python3
  qt6-base-dev qt6-qpa-plugins fonts-liberation libxcb1-dev
)
test_packages=(
  "${run_packages[@]}"
  # the release's own clang with its sanitizer and fuzzer run-times: unversioned names, which
  # Debian 12 (clang 14) and Debian 13 (clang 19) both have
  clang libclang-rt-dev llvm clang-format
  googletest libgtest-dev libbenchmark-dev nlohmann-json3-dev
  mingw-w64 g++-mingw-w64-x86-64-posix wine wine64 icoutils
  locales
  xvfb xauth xdotool x11-utils imagemagick openbox
  # the window as a screen reader reads it: a session bus with its accessibility bus, the
  # accessibility client library for Python, and a clipboard reader
  dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi xclip
  # and as a screen reader says it: Orca, whose speech the test records itself
  orca
  # the checks of the Debian package: Debian's own linter, the validators of the desktop entry
  # and the AppStream metadata, man to read the manual pages, and hardening-check
  lintian desktop-file-utils appstream man-db devscripts
  # the Windows installer: wixl builds it, msiinfo and msidump read it back
  wixl msitools
  # the Debian package installed on a minimal Debian system made with debootstrap, its window's
  # result read back from a screenshot with tesseract
  debootstrap tesseract-ocr
  # the page: the engine compiled to WebAssembly with the release's emscripten (its optimiser
  # reads acorn from Debian's node modules), run by Debian's node, and the page tested in
  # Debian's chromium, its Brazilian Portuguese included
  emscripten node-acorn nodejs chromium chromium-l10n
)
# the page's accessibility checker, axe-core, comes from the npm registry: npm, where the machine's
# node has none of its own
command -v npm >/dev/null || test_packages+=(npm)

# building the page alone (make web, make run-web); the web preset configures its tests' GoogleTest
# from Debian's sources too
web_packages=(cmake ninja-build python3 nlohmann-json3-dev googletest emscripten node-acorn nodejs)

case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  web) packages=("${web_packages[@]}") ;;
  test) packages=("${test_packages[@]}") ;;
  *) echo "usage: $0 run|web|test" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
((${#missing[@]} == 0)) && exit 0

if [[ $(id -u) -ne 0 ]]; then
  echo "Missing packages: ${missing[*]}; run as root or install them with apt-get." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
