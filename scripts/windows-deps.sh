#!/usr/bin/env bash
# Cross-builds the libraries the Windows build links, once per build tree:
#   scripts/windows-deps.sh <build-dir>
# PCRE2 from Debian's own source package (the version of the Debian release) and GoogleTest from
# the googletest package's sources, both installed into <build-dir>/deps. Does nothing when they
# are there.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
case $dir in /*) ;; *) dir=$top/$dir ;; esac
deps=$dir/deps
stamp=$deps/.built-pcre2-10.42-googletest
[ -f "$stamp" ] && exit 0

pcre2_version=10.42-1
toolchain=$top/cmake/mingw-w64-x86_64.cmake
work=$deps/work
rm -rf "$deps"
mkdir -p "$work"

sudo_cmd=()
apt_options=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
else
  apt_options=(-o APT::Sandbox::User=root)  # downloads into a folder of root's
fi

# The source package comes through apt: deb-src entries beside the machine's Debian entries.
source_versions=$(apt-cache showsrc pcre2 2>/dev/null | sed -n 's/^Version: //p' || true)
if ! grep -qx "$pcre2_version" <<<"$source_versions"; then
  echo "Adding deb-src entries for the Debian sources"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/routemill-deb-src.sources >/dev/null
  else
    grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/routemill-deb-src.list >/dev/null
  fi
  "${sudo_cmd[@]}" apt-get update -qq
fi

configure_and_install() {  # configure_and_install <source> <build> [cmake arguments...]
  local source=$1 build=$2
  shift 2
  cmake -S "$source" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps" -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  cmake --build "$build" -j2 >/dev/null
  cmake --install "$build" >/dev/null
}

echo "Building PCRE2 $pcre2_version for Windows"
# The release's own version: a newer one from the security suite may lack its .dsc on the mirror.
(cd "$work" && apt-get source "${apt_options[@]}" -qq --download-only "pcre2=$pcre2_version" >/dev/null)
dpkg-source -x "$work/pcre2_$pcre2_version.dsc" "$work/pcre2" >/dev/null 2>&1  # unsigned: warns
configure_and_install "$work/pcre2" "$work/pcre2-build" -DBUILD_STATIC_LIBS=ON \
  -DPCRE2_BUILD_PCRE2_8=ON -DPCRE2_BUILD_PCRE2_16=OFF -DPCRE2_BUILD_PCRE2_32=OFF \
  -DPCRE2_SUPPORT_JIT=ON -DPCRE2_BUILD_PCRE2GREP=OFF -DPCRE2_BUILD_TESTS=OFF

echo "Building GoogleTest for Windows"
configure_and_install /usr/src/googletest "$work/googletest-build"

rm -rf "$work"
touch "$stamp"
