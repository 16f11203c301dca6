#!/usr/bin/env bash
# Installs the Debian packages Routemill needs: "scripts/install-deps.sh run" those that building
# and running the program need (./run.sh); with no argument every package, the tests' too
# (./test.sh). Does nothing when every package is already present.
set -euo pipefail

# Building and running the program. Configuring the build tree finds the libraries of the tests
# and benchmarks as well, so they are here too.
run_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libpcre2-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev libxml2-dev
  # The converter's extras: KMZ archives.
  libzip-dev
  # The command-line converter's parser (header-only).
  libcli11-dev
  # The window's font; the tools that registering .trk files runs.
  fonts-wine shared-mime-info desktop-file-utils
)
# Running the tests.
test_packages=(
  libxml2-utils gdal-bin xdg-utils libfile-mimeinfo-perl libglib2.0-bin locales
  # GPX of the converter's extras read back by an independent reader.
  gpsbabel
  # GeoJSON of the converter read back by an independent JSON parser (Python's json module).
  python3
  # The fuzzing tree: clang with its runtime libraries (libFuzzer, AddressSanitizer, UBSan).
  clang libclang-rt-14-dev
  # The Windows build: cross compiler, Wine to run its tests, a display and screenshots for its
  # window tests (xvfb-run needs xauth), the installer compiler, and dpkg-source for the PCRE2
  # source package. dpkg-shlibdeps of the same package names the Debian package's dependencies.
  g++-mingw-w64-x86-64-posix wine xvfb xauth xdotool imagemagick nsis dpkg-dev
  # cpack's Debian package: it tells the programs among the installed files by their type.
  file
)

case ${1:-all} in
  run) packages=("${run_packages[@]}") ;;
  all) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [run|all]" >&2; exit 2 ;;
esac

# One query for all of them: the second letter of the abbreviated status is "i" once a package
# is installed. Packages dpkg has never heard of are not listed.
declare -A installed=()
while read -r name status; do
  [ "${status:1:1}" = i ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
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
