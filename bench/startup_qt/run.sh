#!/usr/bin/env bash
# Start-up of the program against its floor, a bare Qt window with the same nine widgets, texts
# and fonts (bare_qt_window.cpp), both built in one release tree with the same compiler, flags and
# hardening, then measured side by side under a fresh Xvfb in interleaved rounds: time from exec
# to the window being mapped, and peak resident memory. The third column, an empty window of the
# same size, shows what the widgets and their fonts cost any Qt program. An earlier Pendulix,
# given, is measured in the same run as "earlier", so that a change is seen against the same floor.
#   Usage: bench/startup_qt/run.sh [ROUNDS [EARLIER_PENDULIX]]
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds=${1:-31}
earlier=${2:+$(realpath "$2")}
out=build/startup_qt

cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPENDULIX_BUILD_TESTS=OFF \
  -DPENDULIX_BUILD_CLI=OFF -DPENDULIX_BUILD_STARTUP_FLOORS=ON >/dev/null
cmake --build "$out" --target pendulix bare_qt_window bare_empty_qt_window >/dev/null

xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/measure_startup.py "$rounds" \
  "pendulix=$out/frontend/qt/Pendulix" "bare=$out/bench/startup_qt/bare_qt_window" \
  "empty=$out/bench/startup_qt/bare_empty_qt_window" ${earlier:+"earlier=$earlier"}
