#!/usr/bin/env bash
# Runs every test of Routemill: installs missing packages, builds, and runs the suite in a release
# build, in the Windows build under Wine (cross-compiled with MinGW-w64) and under AddressSanitizer
# and UBSan, then runs each libFuzzer harness for a few seconds. Prints how long each part took.
set -euo pipefail
cd "$(dirname "$0")"

part() {  # part <title> <command...>
  local title=$1 start=$SECONDS
  shift
  "$@"
  echo "== $title: $((SECONDS - start)) s"
}

part "packages" scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1

part "release build" scripts/build.sh build -DCMAKE_BUILD_TYPE=Release
part "release tests" ctest --test-dir build --output-on-failure -j2

# The Windows program's end-to-end check compares it with the release build's program.
part "windows build" scripts/build-windows.sh build-windows
# Wine now and then fails to start a process on a loaded machine, silently and within
# milliseconds; a case that fails is run once more, and fails the part only if it fails again.
part "windows tests" scripts/wine-run.sh build-windows \
  ctest --test-dir build-windows --output-on-failure -j2 --timeout 120 --repeat until-pass:2

part "sanitizer build" scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DROUTEMILL_SANITIZE=ON \
  -DROUTEMILL_BENCH=OFF
part "sanitizer tests" ctest --test-dir build-asan --output-on-failure -j2

# clang's own tree: the layers with coverage instrumentation and the libFuzzer harnesses, each
# run for 10 s on a copy of its corpus and its regressions.
part "fuzz build" scripts/build.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DROUTEMILL_FUZZ=ON -DBUILD_TESTING=OFF -DROUTEMILL_BENCH=OFF
part "fuzzing" scripts/fuzz.sh build-fuzz repeatable
