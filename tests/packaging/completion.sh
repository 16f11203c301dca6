#!/usr/bin/env bash
# The bash completion of the converter:
#   completion.sh <completion script> <built routemill-convert>
# In a bash session with bash-completion loaded, each row of the tables below completes a command
# line and compares the words offered. The first table completes the built converter, whose
# --help names the options and their value lists; the second a stand-in converter whose --help
# offers --list-colors, for colour names with blanks and letters outside ASCII.
set -euo pipefail
script=$(realpath "$1") converter=$2
work=$(mktemp -d)
fail() { echo "FAILED: $*"; exit 1; }
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/bin" "$work/tracks/trips" "$work/tracks/Trucks"
: >"$work/tracks/trip.trk"
: >"$work/tracks/TRIP2.TRK"
: >"$work/tracks/trip.kml"
cp "$converter" "$work/bin/routemill-convert"
cat >"$work/bin/stand-in" <<'STANDIN'
#!/bin/sh
case $1 in
--help) printf '%s\n' 'Usage: stand-in [OPTIONS] TRACK...' 'Options:' \
  '  --color COLOUR       Line colour: a name that --list-colors prints' \
  '  --list-colors        Print the colour names and exit' ;;
--list-colors) printf '%s\n' Red 'Dark blue' 'Dunkelgrün' ;;
esac
STANDIN
chmod +x "$work/bin/stand-in"

# complete <command line>: the words offered at its end, one a line, sorted. The line's last
# word is the one completed (empty after a final blank); the folder holds trip.trk, TRIP2.TRK,
# trip.kml and the folders trips and Trucks.
cat >"$work/complete.bash" <<'COMPLETE'
source /usr/share/bash-completion/bash_completion
source "$SCRIPT"
complete() {
  local COMP_LINE=$1 COMP_POINT=${#1} COMP_WORDS COMP_CWORD COMPREPLY=()
  local marked=${COMP_LINE//\\ /$'\1'}  # a blank after a backslash stays in its word
  read -ra COMP_WORDS <<<"$marked"
  [[ $marked == *" " ]] && COMP_WORDS+=("")
  COMP_WORDS=("${COMP_WORDS[@]//$'\1'/\\ }")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _routemill_convert "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort
}
COMPLETE

# command line|words offered, as the command line takes them (comma-separated; "+" first: at
# least these)
rows=(
  "routemill-convert --form|--format"
  "routemill-convert --no-|--no-clobber,--no-extrude,--no-settings"
  "routemill-convert -|+-o,-r,-n,-j,-q,-v,--help,--recursive,--format,--height,--color-by,--color"
  "routemill-convert --format |+gpx,kml,kmz"
  "routemill-convert --format k|kml,kmz"
  "routemill-convert --format=km|kml,kmz"
  "routemill-convert --height |altitude,clamped,speed"
  "routemill-convert --height=a|altitude"
  "routemill-convert --color-by |+speed"
  "routemill-convert tr|trip.trk,trips"
  "routemill-convert -r T|TRIP2.TRK,Trucks"
  "routemill-convert --recursive ../tracks/t|../tracks/trip.trk,../tracks/trips"
  "routemill-convert -o trip.|trip.kml,trip.trk"
  "routemill-convert --format kml t|trip.trk,trips"
  "stand-in --color |Dark\\ blue,Dunkelgrün,Red"
  "stand-in --color D|Dark\\ blue,Dunkelgrün"
  "stand-in --color Dark\\ |Dark\\ blue"
)
cd "$work/tracks"
export PATH=$work/bin:$PATH SCRIPT=$script LC_ALL=C.UTF-8
for row in "${rows[@]}"; do
  line=${row%%|*} expected=${row#*|}
  got=$(bash --norc --noprofile -c 'source "$1"; complete "$2"' bash "$work/complete.bash" "$line" |
    tr '\n' ',')
  if [[ $expected == +* ]]; then
    IFS=, read -ra words <<<"${expected#+}"
    for word in "${words[@]}"; do
      [[ ",$got" == *",$word,"* ]] || fail "'$line' offers no $word: $got"
    done
  else
    want=$(tr ',' '\n' <<<"$expected" | sort | tr '\n' ',')
    [ "$got" = "$want" ] || fail "'$line' offers '$got', expected '$want'"
  fi
done
echo "passed: ${#rows[@]} command lines"
