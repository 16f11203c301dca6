#!/usr/bin/env bash
# Runs the libFuzzer harnesses of a fuzz build tree (configured with -DROUTEMILL_FUZZ=ON):
#   scripts/fuzz.sh <build-dir> [seconds per harness | repeatable] [harness...]
# Each harness fuzzes a copy of its corpus (fuzz/corpus/<name>/) and replays its regressions
# (fuzz/regressions/<name>/) inside the build tree, so nothing is written into the sources. Any
# crash, leak, timeout or sanitizer report fails the run; the input is left in
# <build-dir>/fuzz-work/<name>/artifacts/.
# "repeatable" (the tests' run) takes a fixed seed and a fixed number of inputs per harness
# (about 10 s each here), so every machine tries the same inputs, a slower one at most the first
# of them; a number of seconds fuzzes that long from a new seed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/$1
mode=${2:-repeatable}
shift $(($# < 2 ? $# : 2))
harnesses=("$@")
[ ${#harnesses[@]} -gt 0 ] ||
  harnesses=(record_matcher record_shapes track_reader track_stream profile_text reg_file regex_replace kml_writer mimeapps_list quoted_name)

# The longest input each harness is given: a few lines of a track, a small settings or
# registry file.
declare -A max_len=(
  [record_matcher]=256 [record_shapes]=2048 [track_reader]=4096 [track_stream]=4096 [profile_text]=2048 [reg_file]=4096
  [regex_replace]=1024 [kml_writer]=4096 [mimeapps_list]=2048 [quoted_name]=256
)

# The inputs each harness tries in a repeatable run: about ten seconds' worth on a 2-core machine.
declare -A runs=(
  [record_matcher]=2500000 [record_shapes]=300000 [track_reader]=400000 [track_stream]=60000 [profile_text]=250000 [reg_file]=120000
  [regex_replace]=200000 [kml_writer]=180000 [mimeapps_list]=180000 [quoted_name]=1000000
)

failed=()
for name in "${harnesses[@]}"; do
  work=$build/fuzz-work/$name
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/regressions" "$work/artifacts"
  cp "$top/fuzz/corpus/$name/"* "$work/corpus/"
  if compgen -G "$top/fuzz/regressions/$name/*" >/dev/null; then
    cp "$top/fuzz/regressions/$name/"* "$work/regressions/"
  fi
  if [ "$mode" = repeatable ]; then
    budget=(-seed=20080703 -runs="${runs[$name]}" -max_total_time=60)
    echo "-- fuzz_$name: ${runs[$name]} inputs from a fixed seed"
  else
    budget=(-max_total_time="$mode")
    echo "-- fuzz_$name: $mode s"
  fi
  if ! (cd "$work" && "$build/fuzz/fuzz_$name" "${budget[@]}" \
          -max_len="${max_len[$name]:-4096}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
          -artifact_prefix="$work/artifacts/" corpus regressions >"$work/log" 2>&1); then
    tail -n 40 "$work/log"
    failed+=("$name")
  else
    grep -E '^stat::number_of_executed_units' "$work/log" || true
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing failed: ${failed[*]} (inputs under $build/fuzz-work/<name>/artifacts/)" >&2
  exit 1
fi
