#!/usr/bin/env bash
# Installs the Debian packages Routemill needs: scripts/install-deps.sh [SET], where SET is
#   run      building and running the program, its Qt face and routemill-convert (./run.sh)
#   release  and the release tests; asan: the same packages for the sanitizer tests
#   windows  and the Windows build and its tests under Wine
#   fuzz     building and running the libFuzzer harnesses
#   all      every package (./test.sh; the default)
# Does nothing when every package of the set is already present.
set -euo pipefail

run_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libpcre2-dev
  # The converter's extras: KMZ archives and GPX.
  libzip-dev libxml2-dev
  # The command-line converter's parser (header-only).
  libcli11-dev
  # The manual pages.
  scdoc help2man
  # The window's font; the tools that registering .trk files runs.
  fonts-wine shared-mime-info desktop-file-utils
)
# The tests and benchmarks of a Linux tree (release or sanitizers).
test_packages=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libxml2-utils gdal-bin xdg-utils libfile-mimeinfo-perl libglib2.0-bin locales
  # GPX of the converter's extras read back by an independent reader.
  gpsbabel
  # The Debian package: built by debhelper, checked by lintian, appstreamcli, man and bash
  # completion.
  dpkg-dev debhelper lintian appstream man-db bash-completion
  # GeoJSON of the converter read back by an independent JSON parser (Python's json module).
  python3
)
# The Windows build: cross compiler, Wine to run its tests, a display and screenshots for its
# window tests (xvfb-run needs xauth), the installer compiler, and dpkg-source for the PCRE2
# source package.
windows_packages=(g++-mingw-w64-x86-64-posix wine xvfb xauth xdotool imagemagick nsis dpkg-dev)
# The fuzzing tree: clang with its runtime libraries (libFuzzer, AddressSanitizer, UBSan).
fuzz_packages=(clang libclang-rt-14-dev)

case ${1:-all} in
  run) packages=("${run_packages[@]}") ;;
  release | asan) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  # The Windows program's end-to-end check runs the Linux release build's program beside it.
  windows) packages=("${run_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}") ;;
  fuzz) packages=("${run_packages[@]}" "${fuzz_packages[@]}") ;;
  all) packages=("${run_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}"
                 "${fuzz_packages[@]}") ;;
  *) echo "usage: $0 [run|release|asan|windows|fuzz|all]" >&2; exit 2 ;;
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
