#!/usr/bin/env bash
# Starts Routemill with the given arguments, after installing missing packages and building what
# running needs (the program, its Qt face and routemill-convert; not the tests) when needed.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
build=$top/build
"$top/scripts/install-deps.sh" run
# Once configured, the tree configures itself again when a CMake file changes. A tree that
# scripts/build.sh configured keeps its tests.
[ -f "$build/build.ninja" ] ||
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DROUTEMILL_BENCH=OFF >/dev/null
if ! log=$(cmake --build "$build" --target routemill routemill_qt routemill-convert 2>&1); then
  printf '%s\n' "$log" >&2
  exit 1
fi
exec "$build/app/routemill" "$@"
