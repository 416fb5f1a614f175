#!/usr/bin/env bash
# Start-up of the program against a minimal Qt 6 window, both built here in release mode with the
# same compiler, then measured side by side under a fresh Xvfb: time from exec to the window
# being mapped, and peak resident memory. The third column, the minimal window with one label,
# shows what Qt's text stack alone adds.   Usage: bench/startup_qt/run.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-15}
out=build/startup_qt

cmake -S . -B "$out/program" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPENDULIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$out/program" --target pendulix >/dev/null
cmake -S bench/startup_qt -B "$out/minimal" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out/minimal" >/dev/null

xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/measure_startup.py "$runs" \
  "pendulix=$out/program/frontend/qt/Pendulix" "minimal=$out/minimal/minimal_qt_window" \
  "min+text=$out/minimal/minimal_qt_window_with_text"
