#!/usr/bin/env bash
# The Debian package, made by cpack from the build tree:
#   debian_package.sh <cpack> <build tree> <fixtures folder> <built program> <built Qt face>
#                     <expected file>...
# The package holds every expected file and names Debian packages as its dependencies. Unpacked
# into a scratch root, the installed program converts a track in automatic mode (unattended,
# through its test seam) into the same KML as the built program, and finds its Qt face in the
# installed module folder; an installed command-line converter converts the track the same way,
# and into GPX with its formats module from the same folder.
set -euo pipefail
cpack=$1 build=$2 fixtures=$3 built=$4 built_face=$5
shift 5
work=$(mktemp -d)
fail() { echo "FAILED: $*"; exit 1; }
trap 'rm -rf "$work"' EXIT

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/package/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in "$@"; do
  grep -qxF "./$file" <<<"$contents" || fail "the package holds no /$file"
done
depends=$(dpkg-deb -f "$deb" Depends | sed 's/ *([^)]*)//g; s/, */\n/g')
for package in libc6 libpcre2-8-0 libqt6widgets6 qt6-qpa-plugins; do
  grep -qxF "$package" <<<"$depends" || fail "the package does not depend on $package"
done

dpkg-deb -x "$deb" "$work/root"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
export QT_QPA_PLATFORM=offscreen ROUTEMILL_TEST_LOG=$work/log
unset ROUTEMILL_TEST_EXIT
track=track20080703_173036

# auto_convert <program> <folder>: converts a copy of the track in the folder, as a double-click
# on it would.
auto_convert() {
  mkdir -p "$2"
  cp "$fixtures/$track.trk" "$2/"
  timeout 60 "$1" auto "$2/$track.trk" </dev/null || fail "$1 auto failed"
  grep -qx end-requested "$work/log" || fail "$1 auto did not convert: $(cat "$work/log")"
}
mkdir "$work/built"
cp "$built" "$built_face" "$work/built/"
auto_convert "$work/built/$(basename "$built")" "$work/by-built"
auto_convert "$work/root/usr/bin/routemill" "$work/by-installed"
cmp "$work/by-built/$track.kml" "$work/by-installed/$track.kml" ||
  fail "the installed program wrote another KML than the built one"

# The window needs the Qt face: on a platform Qt does not have, it is Qt that gives up.
if env -u ROUTEMILL_TEST_LOG QT_QPA_PLATFORM=no-such-platform timeout 60 \
    "$work/root/usr/bin/routemill" </dev/null >"$work/window.log" 2>&1; then
  fail "the window started on a platform that does not exist"
fi
grep -q 'no-such-platform' "$work/window.log" || fail "no Qt face: $(cat "$work/window.log")"

converter=$work/root/usr/bin/routemill-convert
if [ -e "$converter" ]; then
  mkdir "$work/by-converter"
  cp "$fixtures/$track.trk" "$work/by-converter/"
  timeout 60 "$converter" "$work/by-converter/$track.trk" </dev/null || fail "the converter failed"
  cmp "$work/by-installed/$track.kml" "$work/by-converter/$track.kml" ||
    fail "the installed converter wrote another KML than the installed program"
  # KMZ and GPX are written by the formats module, found in the installed module folder.
  timeout 60 "$converter" --format gpx "$work/by-converter/$track.trk" </dev/null ||
    fail "the installed converter did not write GPX"
  grep -q '<trkpt ' "$work/by-converter/$track.gpx" || fail "the installed converter's GPX has no points"
fi
