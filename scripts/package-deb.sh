#!/usr/bin/env bash
# Builds the Debian package from debian/: scripts/package-deb.sh OUTDIR
# writes OUTDIR/routemill_<version>_<arch>.deb. The source tree (its files under version control
# and the new ones not ignored, as they are now) is copied into a scratch folder first, so that
# the build leaves nothing in the checkout and may run beside other builds of it.
# DEB_BUILD_OPTIONS is passed on (default: parallel=4).
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 OUTDIR" >&2; exit 2; }
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/routemill"
if git -C "$top" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$top" && git ls-files -z --cached --others --exclude-standard |
    xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
    tar -c --null -T - -f -) | tar -x -C "$work/routemill"
else
  tar -c -C "$top" --exclude='./build*' -f - . | tar -x -C "$work/routemill"
fi

export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=4}
(cd "$work/routemill" && dpkg-buildpackage -b -uc -us) >"$work/build.log" 2>&1 ||
  { cat "$work/build.log" >&2; echo "$0: dpkg-buildpackage failed" >&2; exit 1; }

version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)
deb=routemill_${version}_$(dpkg-architecture -q DEB_HOST_ARCH).deb
cp "$work/$deb" "$out/"
echo "$out/$deb"
