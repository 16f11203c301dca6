#!/bin/sh
# Regenerates the PNG and ICO images from the SVG drawings.
# Needs rsvg-convert (librsvg2-bin) and icotool (icoutils); the build itself needs neither,
# since the outputs are committed.
set -eu
cd "$(dirname "$0")"
for icon in mainicon trk; do
  for size in 16 32; do
    rsvg-convert -w "$size" -h "$size" -o "$icon-$size.png" "$icon.svg"
  done
  # Each icon group holds 32 and 16 pixel images.
  icotool -c -o "$icon.ico" -b 32 "$icon-32.png" -b 32 "$icon-16.png"
done
