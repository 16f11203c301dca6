#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Routemill need.
# Does nothing when every package is already present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libpcre2-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libxml2-dev libxml2-utils gdal-bin
  fonts-wine shared-mime-info desktop-file-utils xdg-utils libfile-mimeinfo-perl libglib2.0-bin
  locales
  # The fuzzing tree: clang with its runtime libraries (libFuzzer, AddressSanitizer, UBSan).
  clang libclang-rt-14-dev
  # The Windows build: cross compiler, Wine to run its tests, a display and screenshots for its
  # window tests (xvfb-run needs xauth), the installer compiler, and dpkg-source for the PCRE2
  # source package.
  g++-mingw-w64-x86-64-posix wine xvfb xauth xdotool imagemagick nsis dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
