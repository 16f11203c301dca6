#!/usr/bin/env bash
# Runs every test of Routemill: installs missing packages, builds, and runs the suite twice,
# once in a release build and once under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1

scripts/build.sh build -DCMAKE_BUILD_TYPE=Release
ctest --test-dir build --output-on-failure -j2

scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DROUTEMILL_SANITIZE=ON -DROUTEMILL_BENCH=OFF
ctest --test-dir build-asan --output-on-failure -j2
