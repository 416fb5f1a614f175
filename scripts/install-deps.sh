#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, once: nothing is downloaded when
# they are all present already. With --tests, also those that only the tests use.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config python3 clang libclang-rt-14-dev llvm
  googletest libgtest-dev libbenchmark-dev nlohmann-json3-dev
  mingw-w64 g++-mingw-w64-x86-64-posix wine wine64 icoutils
  locales
  qt6-base-dev qt6-qpa-plugins fonts-liberation
  xvfb xauth xdotool x11-utils imagemagick
)
# The checks of the Debian package: Debian's own linter, the validators of the desktop entry and
# the AppStream metadata, and man to read the manual pages.
test_packages=(
  lintian desktop-file-utils appstream man-db
)
if [[ ${1:-} == --tests ]]; then
  packages+=("${test_packages[@]}")
fi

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
