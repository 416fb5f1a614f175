#!/usr/bin/env bash
# Pendulix.exe against a minimal Win32 window, both cross-built here in release mode with the
# same toolchain and static linking: the size of each file stripped, then, under wine on a fresh
# Xvfb, the time from exec to the window being mapped, side by side in one run. The third column,
# the minimal window with the program's manifest and one styled entry field and button, shows what
# loading the visual-styles controls alone adds. A wine prefix of the benchmark's own is kept warm
# by a persistent wineserver for the length of the run. An earlier Pendulix.exe, given, is measured
# in the same run as "earlier", so that a change is seen against the same floor.
#   Usage: bench/startup_win32/run.sh [RUNS [EARLIER_PENDULIX.exe]]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-15}
earlier=${2:+$(realpath "$2")}
out=$PWD/build/startup_win32
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
strip=x86_64-w64-mingw32-strip

cmake -S . -B "$out/program" -G Ninja --toolchain "$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DPENDULIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$out/program" --target pendulix >/dev/null
cmake -S bench/startup_win32 -B "$out/minimal" -G Ninja --toolchain "$toolchain" \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out/minimal" >/dev/null

mkdir -p "$out/stripped"
"$strip" -o "$out/stripped/Pendulix.exe" "$out/program/frontend/win32/Pendulix.exe"
for exe in minimal_win32_window minimal_win32_window_with_controls; do
  "$strip" -o "$out/stripped/$exe.exe" "$out/minimal/$exe.exe"
done
if [ -n "$earlier" ]; then
  "$strip" -o "$out/stripped/earlier.exe" "$earlier"
fi
for exe in "$out/stripped/Pendulix.exe" ${earlier:+"$out/stripped/earlier.exe"} \
  "$out/stripped/minimal_win32_window.exe"; do
  printf '%-28s %9d bytes stripped\n' "$(basename "$exe")" "$(stat -c %s "$exe")"
done

export WINEPREFIX=$out/wineprefix WINEDEBUG=-all LC_ALL=C
for exe in Pendulix ${earlier:+earlier} minimal_win32_window minimal_win32_window_with_controls; do
  printf '#!/bin/sh\nexec wine "%s"\n' "$out/stripped/$exe.exe" > "$out/$exe.sh"
  chmod +x "$out/$exe.sh"
done
# The prefix's server lives for the whole run and ends with it; wine's desktop is started on the
# benchmark's X server, never without one. The server needs the prefix's folder, which wineboot
# fills on the first run.
mkdir -p "$WINEPREFIX"
wineserver -k 2>/dev/null || true
wineserver -p
trap 'wineserver -k' EXIT
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c \
  'wineboot -i >/dev/null 2>&1 && exec python3 bench/measure_startup.py "$@"' measure \
  "$runs" "pendulix=$out/Pendulix.sh" "minimal=$out/minimal_win32_window.sh" \
  "min+controls=$out/minimal_win32_window_with_controls.sh" ${earlier:+"earlier=$out/earlier.sh"}
