#!/usr/bin/env bash
# Cross-builds the libraries the Windows build links, once per build tree:
#   scripts/windows-deps.sh <build-dir>
# PCRE2 from Debian's own source package (the version of the Debian release) and GoogleTest from
# the googletest package's sources; then what the converter's extras need: zlib, libzip and
# libxml2 (no iconv, ICU, lzma or network parts: the extras only write UTF-8 XML and zip files)
# and the CLI11 headers, each from Debian's source package. All go into <build-dir>/deps; each
# group has its stamp file, and a group that is there is not built again.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
case $dir in /*) ;; *) dir=$top/$dir ;; esac
deps=$dir/deps
stamp=$deps/.built-pcre2-10.42-googletest
zlib_version=1:1.2.13.dfsg-1+deb12u1
libzip_version=1.7.3-1
libxml2_version=2.9.14+dfsg-1.3~deb12u6
cli11_version=2.1.2+ds-1
extras_stamp=$deps/.built-zlib-1.2.13-libzip-1.7.3-libxml2-2.9.14-cli11-2.1.2
[ -f "$stamp" ] && [ -f "$extras_stamp" ] && exit 0

pcre2_version=10.42-1
toolchain=$top/cmake/mingw-w64-x86_64.cmake
work=$deps/work
if [ ! -f "$stamp" ]; then
  rm -rf "$deps"
fi
rm -rf "$work"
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
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps" -DBUILD_SHARED_LIBS=OFF -Wno-dev "$@" >/dev/null
  cmake --build "$build" -j2 >/dev/null
  cmake --install "$build" >/dev/null
}

unpack_source() {  # unpack_source <package> <version>: the sources into $work/<package>
  local package=$1 version=$2
  (cd "$work" && apt-get source "${apt_options[@]}" -qq --download-only "$package=$version" >/dev/null)
  # The .dsc's name carries the version without its epoch. Unsigned here: dpkg-source warns.
  dpkg-source -x "$work/${package}_${version#*:}.dsc" "$work/$package" >/dev/null 2>&1
}

build_pcre2_and_googletest() {
  echo "Building PCRE2 $pcre2_version for Windows"
  # The release's own version: a newer one from the security suite may lack its .dsc on the mirror.
  unpack_source pcre2 "$pcre2_version"
  configure_and_install "$work/pcre2" "$work/pcre2-build" -DBUILD_STATIC_LIBS=ON \
    -DPCRE2_BUILD_PCRE2_8=ON -DPCRE2_BUILD_PCRE2_16=OFF -DPCRE2_BUILD_PCRE2_32=OFF \
    -DPCRE2_SUPPORT_JIT=ON -DPCRE2_BUILD_PCRE2GREP=OFF -DPCRE2_BUILD_TESTS=OFF

  echo "Building GoogleTest for Windows"
  configure_and_install /usr/src/googletest "$work/googletest-build"
}

build_zlib() {
  echo "Building zlib $zlib_version for Windows"
  unpack_source zlib "$zlib_version"
  # Its own configure script: the static libz.a that FindZLIB looks for (the CMake build names the
  # static library zlibstatic and installs a DLL beside it).
  (cd "$work/zlib" && CC=x86_64-w64-mingw32-gcc-posix AR=x86_64-w64-mingw32-ar \
    RANLIB=x86_64-w64-mingw32-ranlib ./configure --static --prefix="$deps" >/dev/null &&
    make -j2 libz.a >/dev/null && make install >/dev/null)
}

build_libzip() {
  echo "Building libzip $libzip_version for Windows"
  unpack_source libzip "$libzip_version"
  configure_and_install "$work/libzip" "$work/libzip-build" -DCMAKE_FIND_ROOT_PATH="$deps" \
    -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF \
    -DENABLE_WINDOWS_CRYPTO=OFF -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF \
    -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
}

build_libxml2() {
  echo "Building libxml2 $libxml2_version for Windows"
  unpack_source libxml2 "$libxml2_version"
  configure_and_install "$work/libxml2" "$work/libxml2-build" -DCMAKE_FIND_ROOT_PATH="$deps" \
    -DLIBXML2_WITH_ICONV=OFF -DLIBXML2_WITH_ICU=OFF -DLIBXML2_WITH_LZMA=OFF \
    -DLIBXML2_WITH_ZLIB=OFF -DLIBXML2_WITH_HTTP=OFF -DLIBXML2_WITH_FTP=OFF \
    -DLIBXML2_WITH_PYTHON=OFF -DLIBXML2_WITH_PROGRAMS=OFF -DLIBXML2_WITH_TESTS=OFF \
    -DLIBXML2_WITH_MODULES=OFF
}

build_cli11() {
  echo "Installing the CLI11 $cli11_version headers for Windows"
  unpack_source cli11 "$cli11_version"
  configure_and_install "$work/cli11" "$work/cli11-build" -DCLI11_BUILD_TESTS=OFF \
    -DCLI11_BUILD_EXAMPLES=OFF -DCLI11_BUILD_DOCS=OFF -DCLI11_INSTALL=ON
}

if [ ! -f "$stamp" ]; then
  build_pcre2_and_googletest
  touch "$stamp"
fi
if [ ! -f "$extras_stamp" ]; then
  build_zlib
  build_libzip
  build_libxml2
  build_cli11
  touch "$extras_stamp"
fi
rm -rf "$work"
