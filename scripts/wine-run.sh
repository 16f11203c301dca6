#!/usr/bin/env bash
# Runs a command with the Wine of a Windows build tree: scripts/wine-run.sh <build-dir> <command...>
#
# Each build tree has a Wine prefix of its own (<build-dir>/wineprefix), made on first use with
# Wine's fonts in its Fonts folder (so that Tahoma and MS Shell Dlg resolve) and windows that no
# window manager handles. The command runs on
# a virtual display with one Wine server for all its Windows programs; the server is started before
# and ended after it with no pipe of the command's open, so nothing waits on Wine's lingering
# processes. The command's exit code is passed on.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
case $dir in /*) ;; *) dir=$top/$dir ;; esac

export WINEPREFIX=$dir/wineprefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d"  # no menu entries in the user's home
export LANG=C.UTF-8

ready=$WINEPREFIX/.routemill-ready
if [ ! -f "$ready" ]; then
  rm -rf "$WINEPREFIX"
  mkdir -p "$dir"
  wine wineboot -i </dev/null >/dev/null 2>&1
  wineserver -w
  cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  touch "$ready"
fi

# Wine's own window handling, with no window manager to wait for when a window is hidden (a
# window test shows and hides many).
unmanaged=$WINEPREFIX/.routemill-unmanaged
if [ ! -f "$unmanaged" ]; then
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
  wineserver -w
  touch "$unmanaged"
fi

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  wineserver -p </dev/null >/dev/null 2>&1
  wine wineboot </dev/null >/dev/null 2>&1
  "$@"; rc=$?
  wineserver -k
  exit $rc' bash "$@"
