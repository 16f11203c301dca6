#!/usr/bin/env bash
# The Debian package, made from debian/ by scripts/package-deb.sh:
#   debian_package.sh <source tree> <project version> <fixtures folder> <built program>
#                     <built Qt face> <expected file>...
# The package holds every expected file and the Qt face below its library folder, carries the
# project's version, licence and changelog, names Debian packages as its dependencies, and
# passes lintian with no error, no warning and no hardening tag; its AppStream metainfo, desktop
# entry and manual pages pass their validators. Unpacked into a scratch root, the installed
# program converts a track in automatic mode (unattended, through its test seam) into the same
# KML as the built program, and finds its Qt face in the installed module folder; the installed
# command-line converter converts the track the same way, and into GPX with its formats module
# from the same folder.
set -euo pipefail
source=$1 version=$2 fixtures=$3 built=$4 built_face=$5
shift 5
work=$(mktemp -d)
fail() { echo "FAILED: $*"; exit 1; }
trap 'rm -rf "$work"' EXIT

# Without the debug symbols' package, which nothing here looks at: a tenth less time.
deb=$(DEB_BUILD_OPTIONS="parallel=4 noddebs" "$source/scripts/package-deb.sh" "$work/package" |
  tail -n 1) || fail "package-deb.sh"
[ "$deb" = "$work/package/routemill_${version}_$(dpkg-architecture -q DEB_HOST_ARCH).deb" ] ||
  fail "package-deb.sh wrote $deb"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package is not of version $version"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in "$@" usr/share/doc/routemill/copyright usr/share/doc/routemill/changelog.gz; do
  grep -qxF "./$file" <<<"$contents" || fail "the package holds no /$file"
done
for module in routemill-qt routemill-formats; do
  grep -qx "./usr/lib/[^/]*/routemill/$module.so" <<<"$contents" ||
    fail "the package holds no $module.so below its library folder"
done
depends=$(dpkg-deb -f "$deb" Depends | sed 's/ *([^)]*)//g; s/, */\n/g')
for package in fonts-wine libc6 libpcre2-8-0 libqt6widgets6 qt6-qpa-plugins; do
  grep -qxF "$package" <<<"$depends" || fail "the package does not depend on $package"
done

lintian --display-info "$deb" >"$work/lintian.log" 2>&1 || true
if grep -E '^(E|W):|hardening-' "$work/lintian.log"; then fail "lintian"; fi

dpkg-deb -x "$deb" "$work/root"
root=$work/root
# The stand-alone licence paragraph's text, its lines unindented and " ." read as a blank line.
awk 'p { print } prev == "" && /^License: Expat$/ { p = 1 } { prev = $0 }' \
  "$root/usr/share/doc/routemill/copyright" | sed 's/^ \.$//; s/^ //' >"$work/licence"
sed -n '/^Permission/,$p' "$source/LICENSE" | cmp - "$work/licence" ||
  fail "the copyright file's licence is not LICENSE's"
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "${metainfo[@]}" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "appstreamcli validate"; }
grep -q "<release version=\"$version\"" "${metainfo[@]}" || fail "the metainfo has no $version"
desktop=$(desktop-file-validate "$root"/usr/share/applications/*.desktop 2>&1) || true
[ -z "$desktop" ] || fail "desktop-file-validate: $desktop"
for page in "$root"/usr/share/man/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man --warnings $(basename "$page"): $warnings"
done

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
auto_convert "$root/usr/bin/routemill" "$work/by-installed"
cmp "$work/by-built/$track.kml" "$work/by-installed/$track.kml" ||
  fail "the installed program wrote another KML than the built one"
# Installed, the program keeps the settings in the user's folder, never in its own (though the
# scratch root's folder, like /usr/bin for root, takes new files).
[ ! -e "$work/root/usr/bin/routemill.ini" ] || fail "the installed program wrote /usr/bin/routemill.ini"
grep -q "^trk=$work/by-installed/$track.trk" "$XDG_CONFIG_HOME/routemill/routemill.ini" ||
  fail "the installed program stored no settings in \$XDG_CONFIG_HOME/routemill/"

# The window needs the Qt face: on a platform Qt does not have, it is Qt that gives up.
if env -u ROUTEMILL_TEST_LOG QT_QPA_PLATFORM=no-such-platform timeout 60 \
    "$root/usr/bin/routemill" </dev/null >"$work/window.log" 2>&1; then
  fail "the window started on a platform that does not exist"
fi
grep -q 'no-such-platform' "$work/window.log" || fail "no Qt face: $(cat "$work/window.log")"

mkdir "$work/by-converter"
cp "$fixtures/$track.trk" "$work/by-converter/"
timeout 60 "$root/usr/bin/routemill-convert" "$work/by-converter/$track.trk" </dev/null ||
  fail "the converter failed"
cmp "$work/by-installed/$track.kml" "$work/by-converter/$track.kml" ||
  fail "the installed converter wrote another KML than the installed program"
# KMZ and GPX are written by the formats module, found in the installed module folder.
timeout 60 "$root/usr/bin/routemill-convert" --format gpx "$work/by-converter/$track.trk" </dev/null ||
  fail "the installed converter did not write GPX"
grep -q '<trkpt ' "$work/by-converter/$track.gpx" || fail "the installed converter's GPX has no points"
