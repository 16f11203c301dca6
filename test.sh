#!/usr/bin/env bash
# Runs the tests of Routemill: ./test.sh [PART...], PART one of
#   release  the release build and its tests (the Debian package's among them)
#   windows  the Windows build (cross-compiled with MinGW-w64) and its tests under Wine
#   asan     the build under AddressSanitizer and UBSan and its tests
#   fuzz     each libFuzzer harness for a few seconds
# With no part, every part in this order. Each part first installs the packages it needs and
# builds what it runs; it prints how long each step took.
set -euo pipefail
cd "$(dirname "$0")"

step() {  # step <title> <command...>
  local title=$1 start=$SECONDS
  shift
  "$@"
  echo "== $title: $((SECONDS - start)) s"
}

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1

release() {
  step "release packages" scripts/install-deps.sh release
  step "release build" scripts/build.sh build -DCMAKE_BUILD_TYPE=Release
  step "release tests" ctest --test-dir build --output-on-failure -j2
}

windows() {
  step "windows packages" scripts/install-deps.sh windows
  # The Windows program's end-to-end check compares it with the release build's program.
  step "release program" scripts/build.sh build -DCMAKE_BUILD_TYPE=Release
  step "windows build" scripts/build-windows.sh build-windows
  # Wine now and then fails to start a process on a loaded machine, silently and within
  # milliseconds; a case that fails is run once more, and fails the part only if it fails again.
  step "windows tests" scripts/wine-run.sh build-windows \
    ctest --test-dir build-windows --output-on-failure -j2 --timeout 120 --repeat until-pass:2
}

asan() {
  step "sanitizer packages" scripts/install-deps.sh asan
  step "sanitizer build" scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug \
    -DROUTEMILL_SANITIZE=ON -DROUTEMILL_BENCH=OFF
  step "sanitizer tests" ctest --test-dir build-asan --output-on-failure -j2
}

# clang's own tree: the layers with coverage instrumentation and the libFuzzer harnesses, each
# run for 10 s on a copy of its corpus and its regressions.
fuzz() {
  step "fuzz packages" scripts/install-deps.sh fuzz
  step "fuzz build" scripts/build.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DROUTEMILL_FUZZ=ON -DBUILD_TESTING=OFF -DROUTEMILL_BENCH=OFF
  step "fuzzing" scripts/fuzz.sh build-fuzz repeatable
}

parts=("$@")
[ ${#parts[@]} -gt 0 ] || parts=(release windows asan fuzz)
for part in "${parts[@]}"; do
  case $part in
    release | windows | asan | fuzz) ;;
    *) echo "usage: $0 [release|windows|asan|fuzz]..." >&2; exit 2 ;;
  esac
done
for part in "${parts[@]}"; do "$part"; done
