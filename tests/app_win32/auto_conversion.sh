#!/usr/bin/env bash
# The Windows program as a whole, under Wine, against the Linux program:
#   auto_conversion.sh <routemill.exe> <Linux routemill> <fixtures folder> <case>
# case "same-output": "routemill auto <track>" on every fixture track, from the same settings
#   file, writes the same KML bytes and stores the same settings (the paths of the last files
#   apart, which each system spells its own way).
# case "seam": a failing conversion and a failed check show their messages through the test seam
#   (ROUTEMILL_TEST_LOG) and the window opens.
# Exits 77 (skipped) when there is no Linux program to compare with.
set -euo pipefail
exe=$1 linux=$2 fixtures=$3 case=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

# write_settings <file>: settings away from the defaults, in CR LF lines; the description is
# "Aufgezeichnet am See." CR LF "Zwei & drei ]]> vier" in the settings file's 6-bit code.
write_settings() {
  local description
  description=$(printf 'Aufgezeichnet am See.\r\nZwei & drei ]]> vier' | base64 -w0 | tr -d '=')
  printf '%s\r\n' '[googleearth]' 'dirname=Trips & <Tours>' "desc=$description" 'eah=1' \
    'extrude=0' 'color=16711935' 'trans=64' 'width=5' '[regexp]' \
    'polyxpr=^(track|A)_?([0-9]{4})([0-9]{2})([0-9]{2})_([0-9]{1,8})\.trk' \
    'polycon=$4.$3.$2 $5 ($1)' >"$1"
}

# run_windows <folder> <arguments...>: routemill.exe in the folder, paths as Windows spells them.
run_windows() {
  local folder=$1
  shift
  (cd "$folder" && wine ./routemill.exe "$@" </dev/null >/dev/null 2>&1)
}

case $case in
same-output)
  [ -x "$linux" ] || { echo "no Linux program at $linux to compare with"; exit 77; }
  for track in "$fixtures"/*.trk; do
    name=$(basename "$track" .trk)
    mkdir -p "$work/linux" "$work/windows"
    cp "$linux" "$work/linux/routemill"
    cp "$exe" "$work/windows/routemill.exe"
    for side in linux windows; do
      cp "$track" "$work/$side/"
      write_settings "$work/$side/routemill.ini"
    done
    (cd "$work/linux" && LANG=C.UTF-8 ./routemill auto "$work/linux/$name.trk")
    run_windows "$work/windows" auto "$(winepath -w "$work/windows/$name.trk")"
    for side in linux windows; do
      [ -s "$work/$side/$name.kml" ] || fail "$side wrote no $name.kml"
    done
    cmp "$work/linux/$name.kml" "$work/windows/$name.kml" || fail "$name.kml differs"
    # The stored settings, with the folder of the last files taken off their paths.
    for side in linux windows; do
      sed -E 's#^(trk|kml)=.*[/\\]#\1=#' "$work/$side/routemill.ini" >"$work/$side.ini"
    done
    cmp "$work/linux.ini" "$work/windows.ini" || fail "the settings stored for $name differ"
    grep -q '^kml=.*\.kml' "$work/windows.ini" || fail "no output file stored for $name"
    rm -rf "$work/linux" "$work/windows"
  done
  ;;
seam)
  cp "$exe" "$work/routemill.exe"
  cp "$fixtures/track20080703_173036.trk" "$work/"
  # The remembered output folder does not exist: saving fails, the error box is shown, the
  # program stays and nothing is stored.
  printf '[lastfiles]\r\nkmlp=missing folder\\\r\n' >"$work/routemill.ini"
  cp "$work/routemill.ini" "$work/settings-before"
  ROUTEMILL_TEST_LOG=$(winepath -w "$work/log") ROUTEMILL_TEST_EXIT=1 \
    run_windows "$work" auto "$(winepath -w "$work/track20080703_173036.trk")"
  first=$(head -1 "$work/log" | tr -d '\r')
  expected='error: Datei "'$(winepath -w "$work")'\missing folder\track20080703_173036.kml" kann nicht erstellt werden. Das System kann den angegebenen Pfad nicht finden'
  [ "$first" = "$expected" ] || fail "logged '$first', expected '$expected'"
  grep -qx 'window-shown' "$work/log" || fail "the window was not shown"
  cmp -s "$work/settings-before" "$work/routemill.ini" || fail "the settings file changed"
  # A failed check: its message, and nothing converted.
  rm -f "$work/log"
  ROUTEMILL_TEST_LOG=$(winepath -w "$work/log") ROUTEMILL_TEST_EXIT=1 \
    run_windows "$work" auto missing.trk
  [ "$(head -1 "$work/log" | tr -d '\r')" = "message: Input File doesn't exist." ] ||
    fail "logged '$(head -1 "$work/log")' for a missing track"
  ;;
*)
  fail "unknown case $case"
  ;;
esac
echo "passed: $case"
