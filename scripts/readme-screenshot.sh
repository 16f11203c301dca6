#!/usr/bin/env bash
# Makes the README's picture of the window, docs/routemill-window.png, from the screenshots the
# window tests save: scripts/readme-screenshot.sh [BUILD_DIR [WINDOWS_BUILD_DIR]]
# (defaults build and build-windows). The Qt window alone is copied as it is; when the Windows
# tests have saved the Win32 window too and ImageMagick is installed (it comes with the Windows
# packages of scripts/install-deps.sh), the two stand side by side, the Qt window on the left.
# Run the window tests first, for instance ./test.sh release windows.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$top" && realpath -m "${1:-build}")
windows_build=$(cd "$top" && realpath -m "${2:-build-windows}")
qt_shot=$build/screenshots/main-window.png
win32_shot=$windows_build/screenshots/main-window.png
target=$top/docs/routemill-window.png

if [ ! -f "$qt_shot" ]; then
  echo "readme-screenshot.sh: $qt_shot is missing; run the window tests of that tree first" >&2
  exit 1
fi
if [ -f "$win32_shot" ] && command -v montage >/dev/null; then
  # No time stamps in the file, so that the same screenshots give the same bytes.
  montage "$qt_shot" "$win32_shot" -tile 2x1 -geometry +8+8 -background white -strip \
    -define png:exclude-chunks=date,time "$target"
else
  cp "$qt_shot" "$target"
fi
echo "$target"
