#!/usr/bin/env bash
# Pendulix.exe against its floor, a bare Win32 window with the same nine controls, texts and fonts
# in the visual styles of the program's manifest (bare_win32_window.cpp), both cross-built in one
# release tree with the same toolchain, flags and static linking: the size of each file stripped,
# then, under wine on a fresh Xvfb, the time from exec to the window being mapped and the peak
# memory, side by side in interleaved rounds. The third column, an empty window of the same size
# without the manifest, shows what the styled controls cost any Win32 program. A wine prefix of
# the benchmark's own is kept warm by a persistent wineserver for the length of the run. An earlier
# Pendulix.exe, given, is measured in the same run as "earlier", so that a change is seen against
# the same floor.
#   Usage: bench/startup_win32/run.sh [ROUNDS [EARLIER_PENDULIX.exe]]
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds=${1:-31}
earlier=${2:+$(realpath "$2")}
out=$PWD/build/startup_win32
strip=x86_64-w64-mingw32-strip

cmake -S . -B "$out" -G Ninja --toolchain "$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DPENDULIX_BUILD_TESTS=OFF \
  -DPENDULIX_BUILD_STARTUP_FLOORS=ON >/dev/null
cmake --build "$out" --target pendulix bare_win32_window bare_empty_win32_window >/dev/null

mkdir -p "$out/stripped"
"$strip" -o "$out/stripped/Pendulix.exe" "$out/frontend/win32/Pendulix.exe"
for exe in bare_win32_window bare_empty_win32_window; do
  "$strip" -o "$out/stripped/$exe.exe" "$out/bench/startup_win32/$exe.exe"
done
if [ -n "$earlier" ]; then
  "$strip" -o "$out/stripped/earlier.exe" "$earlier"
fi
for exe in "$out/stripped/Pendulix.exe" ${earlier:+"$out/stripped/earlier.exe"} \
  "$out/stripped/bare_win32_window.exe" "$out/stripped/bare_empty_win32_window.exe"; do
  printf '%-28s %9d bytes stripped\n' "$(basename "$exe")" "$(stat -c %s "$exe")"
done

export WINEPREFIX=$out/wineprefix WINEDEBUG=-all LC_ALL=C
for exe in Pendulix ${earlier:+earlier} bare_win32_window bare_empty_win32_window; do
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
  "$rounds" "pendulix=$out/Pendulix.sh" "bare=$out/bare_win32_window.sh" \
  "empty=$out/bare_empty_win32_window.sh" ${earlier:+"earlier=$out/earlier.sh"}
