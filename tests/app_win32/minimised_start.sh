#!/usr/bin/env bash
# Started minimised without activation (start /min gives show command 7, SW_SHOWMINNOACTIVE), as
# a script starts it, "routemill.exe auto <track>" converts at once, with no click to restore the
# window: minimised_start.sh <routemill.exe> <fixtures folder>
set -euo pipefail
exe=$1 fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$exe" "$work/routemill.exe"
cp "$fixtures/track20080703_173036.trk" "$work/"
win() { winepath -w "$1"; }
ROUTEMILL_TEST_LOG=$(win "$work/log") ROUTEMILL_TEST_EXIT=1 \
  timeout 60 wine start /wait /min "$(win "$work/routemill.exe")" auto \
  "$(win "$work/track20080703_173036.trk")" </dev/null >/dev/null 2>&1
[ -s "$work/track20080703_173036.kml" ] || { echo "FAILED: no KML written: $(cat "$work/log")"; exit 1; }
echo "passed"
