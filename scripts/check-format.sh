#!/usr/bin/env bash
# Fails, naming the files, when a C++ file of the tree differs from what clang-format makes of it
# with the project's .clang-format. `make format` rewrites them. The sources are kept as both
# Debian 12's clang-format (14) and Debian 13's (19) write them; where the two disagree, the lines
# stand between "clang-format off" and "clang-format on" markers, with the reason.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is missing (scripts/install-deps.sh test)" >&2; exit 1; }
mapfile -t files < <(git ls-files -co --exclude-standard '*.cpp' '*.h' 2>/dev/null ||
                     find engine frontend cli tests bench fuzz -name '*.cpp' -o -name '*.h')
# One run over every file; its warnings start with the file's name.
if ! report=$(clang-format --dry-run -Werror "${files[@]}" 2>&1); then
  echo "not formatted (make format fixes them):" >&2
  grep -oE '^[^:]+\.(cpp|h):' <<<"$report" | sort -u | sed 's/:$//; s/^/  /' >&2
  exit 1
fi
echo "${#files[@]} files formatted"
