#!/usr/bin/env bash
# Installs the Debian packages that building and starting the program need (`run`), or those and
# everything the tests, the cross-build, the benchmarks and the fuzz targets need (`test`, the
# default), once: nothing is downloaded when they are all present already.
#
#     install-deps.sh run|test
set -euo pipefail

run_packages=(
  build-essential cmake ninja-build pkg-config python3
  googletest libgtest-dev nlohmann-json3-dev locales
  qt6-base-dev qt6-qpa-plugins fonts-liberation libxcb1-dev
)
test_packages=(
  clang libclang-rt-14-dev llvm libbenchmark-dev
  mingw-w64 g++-mingw-w64-x86-64-posix wine wine64 icoutils
  xvfb xauth xdotool x11-utils imagemagick openbox
)

case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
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
