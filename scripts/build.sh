#!/usr/bin/env bash
# Configures and builds one build tree: scripts/build.sh <dir> [extra cmake arguments]
# The tree builds the tests and benchmarks unless the arguments say otherwise, also a tree that
# ./run.sh configured without them.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
cmake -S "$top" -B "$top/$dir" -G Ninja -DBUILD_TESTING=ON -DROUTEMILL_BENCH=ON "$@" >/dev/null
cmake --build "$top/$dir"
