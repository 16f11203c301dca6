#!/usr/bin/env bash
# Cross-builds the Windows tree: scripts/build-windows.sh [<dir> [extra cmake arguments]]
# (default build-windows). Builds the libraries it links first, once per tree
# (scripts/windows-deps.sh). Its tests run under Wine: scripts/wine-run.sh <dir> ctest ...
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build-windows}
shift || true
case $dir in /*) ;; *) dir=$top/$dir ;; esac
"$top/scripts/windows-deps.sh" "$dir"
cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" -DCMAKE_FIND_ROOT_PATH="$dir/deps" \
  "$@" >/dev/null
cmake --build "$dir" -j2
