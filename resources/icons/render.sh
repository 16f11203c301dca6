#!/bin/sh
# Regenerates the PNG and ICO images from the SVG drawings.
# Needs rsvg-convert (librsvg2-bin), icotool (icoutils) and python3; the build itself needs none
# of them, since the outputs are committed.
set -eu
cd "$(dirname "$0")"
for tool in rsvg-convert icotool python3; do
  command -v "$tool" >/dev/null || {
    echo "render.sh needs $tool: apt-get install librsvg2-bin icoutils python3" >&2
    exit 1
  }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for icon in mainicon trk; do
  for size in 16 32; do
    rsvg-convert -w "$size" -h "$size" -o "$icon-$size.png" "$icon.svg"
    python3 palette.py "$icon-$size.png" "$tmp/$icon-$size.png"
  done
  # Each icon group: 32 and 16 pixels, in 256 colours and in 32-bit colour.
  icotool -c -o "$icon.ico" \
    -b 8 "$tmp/$icon-32.png" -b 8 "$tmp/$icon-16.png" \
    -b 32 "$icon-32.png" -b 32 "$icon-16.png"
done
