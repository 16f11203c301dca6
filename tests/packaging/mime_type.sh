#!/usr/bin/env bash
# The MIME type of the installed package:
#   mime_type.sh <MIME package file> <fixtures folder>
# Built into a scratch shared MIME database (beside the system's), it tells GoPal track logs from
# other files named *.trk by their content, for GLib (gio) and for xdg-mime alike.
set -euo pipefail
package=$1 fixtures=$2
work=$(mktemp -d)
fail() { echo "FAILED: $*"; exit 1; }
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/data/mime/packages" "$work/tracks"
cp "$package" "$work/data/mime/packages/"
update-mime-database "$work/data/mime" 2>"$work/update.log" || { cat "$work/update.log"; fail "update"; }
export XDG_DATA_HOME=$work/data XDG_DATA_DIRS=/usr/share

cp "$fixtures/track20080703_173036.trk" "$fixtures/A_20080712_100501.trk" "$work/tracks/"
# name|first lines|a GoPal track log?
cases=(
  "shortest-fields.trk|1, 2, -3.1, -4.2, 5, 6, 7, 8.9, 1\n|yes"
  "compegps.trk|G  WGS 84\r\nU  1\r\nT  A 03-JUL-08 17:30:36.000 N43.33 E3.19 236\r\n|no"
  "pcx5.trk|H  SOFTWARE NAME & VERSION\r\nI  PCX5 2.09\r\n|no"
  "no-blanks.trk|1539622,153036,3.198270,43.330235,236.6\n|no"
  "no-decimal.trk|1539622, 153036, 3, 43, 236\n|no"
)
expected=("track20080703_173036.trk|yes" "A_20080712_100501.trk|yes")
for c in "${cases[@]}"; do
  IFS='|' read -r name text gopal <<<"$c"
  printf "%b" "$text" >"$work/tracks/$name"
  expected+=("$name|$gopal")
done

for e in "${expected[@]}"; do
  IFS='|' read -r name gopal <<<"$e"
  file=$work/tracks/$name
  by_gio=$(gio info -a standard::content-type "$file" | sed -n 's/^ *standard::content-type: //p')
  by_xdg=$(xdg-mime query filetype "$file")
  for found in "gio:$by_gio" "xdg-mime:$by_xdg"; do
    is_trk=no
    [ "${found#*:}" = application/x-trk ] && is_trk=yes
    [ "$is_trk" = "$gopal" ] || fail "$name is ${found#*:} by ${found%%:*}"
  done
done
