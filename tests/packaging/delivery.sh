#!/usr/bin/env bash
# The Windows delivery, under Wine:
#   delivery.sh zip <zip> <routemill.exe> <cmake> <LICENSE>
#     The zip holds exactly the built routemill.exe, README.txt and LICENSE.txt, text files in
#     CR LF lines, the licence the given one.
#   delivery.sh installer <setup.exe> <routemill.exe> <fixtures folder> <version> <LICENSE>
#     Once for each row of the table below: the silent installer puts the program into the user's
#     programs folder, with a Start-menu link and an uninstall entry; the installed program
#     converts a track and writes its settings beside itself; with a .trk association registered
#     for the user, the silent uninstaller removes the program, its settings, the link, the entry,
#     the program's file type and the .trk key, the latter only while it names that type.
# Wine's programs run with their input and output away from ctest's pipes and under a time limit.
set -euo pipefail
case=$1
work=$(mktemp -d)
fail() { echo "FAILED: $*"; exit 1; }
trap 'rm -rf "$work"' EXIT

case $case in
zip)
  zip=$2 exe=$3 cmake=$4 licence=$5
  mkdir "$work/unpacked"
  (cd "$work/unpacked" && "$cmake" -E tar xf "$zip")
  entries=$(cd "$work/unpacked" && find . -mindepth 1 | sort | tr '\n' ' ')
  [ "$entries" = "./LICENSE.txt ./README.txt ./routemill.exe " ] || fail "the zip holds: $entries"
  cmp "$exe" "$work/unpacked/routemill.exe" || fail "the zip's routemill.exe is not the built one"
  for text in README.txt LICENSE.txt; do
    file=$work/unpacked/$text
    [ -s "$file" ] || fail "$text is empty"
    if grep -qv $'\r$' "$file"; then fail "a line of $text does not end in CR LF"; fi
    [ "$(tail -c1 "$file")" = "" ] || fail "the last line of $text has no line end"
    if grep -q '@[A-Z_]*@' "$file"; then fail "$text holds an unreplaced @...@ name"; fi
  done
  tr -d '\r' <"$work/unpacked/LICENSE.txt" | cmp - "$licence" || fail "LICENSE.txt is not the licence"
  grep -q 'LICENSE.txt' "$work/unpacked/README.txt" || fail "the readme does not name the licence"
  ;;

installer)
  setup=$2 exe=$3 fixtures=$4 version=$5 licence=$6
  export WINEDLLOVERRIDES="winemenubuilder.exe=d"  # the link makes no menu entry in the home folder
  quietly() { timeout 60 "$@" </dev/null >>"$work/wine.log" 2>&1; }
  windows_folder() { timeout 60 wine cmd /c echo "%$1%" </dev/null 2>/dev/null | tr -d '\r'; }
  key_exists() { quietly wine reg query "$1"; }
  # reg_value <key> <value name, empty for the default value>: the value's data.
  reg_value() {
    local name=(/v "$2")
    [ -n "$2" ] || name=(/ve)
    timeout 60 wine reg query "$1" "${name[@]}" </dev/null 2>/dev/null |
      sed -n 's/^    .*    REG_[A-Z_]*    //p' | tr -d '\r' || true
  }

  win_dir="$(windows_folder LOCALAPPDATA)\\Programs\\Routemill"
  dir=$(winepath -u "$win_dir")
  menu="$(winepath -u "$(windows_folder APPDATA)")/Microsoft/Windows/Start Menu/Programs/Routemill"
  uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Routemill'
  classes='HKCU\Software\Classes'
  clean() {
    rm -rf "$dir" "$menu"
    for key in "$uninstall_key" "$classes\\.trk" "$classes\\TrackingFile"; do
      quietly wine reg delete "$key" /f || true
    done
  }
  trap 'clean; rm -rf "$work"' EXIT
  track=track20080703_173036

  # The type .trk names when the uninstaller runs, and what becomes of the .trk key.
  for row in "TrackingFile removed" "Other.Track kept"; do
    read -r trk_type trk_after <<<"$row"
    clean

    quietly wine "$setup" /S || fail "the installer failed"
    cmp "$exe" "$dir/routemill.exe" || fail "the installed routemill.exe is not the built one"
    [ -f "$dir/Uninstall.exe" ] || fail "no uninstaller in $win_dir"
    tr -d '\r' <"$dir/LICENSE.txt" | cmp - "$licence" || fail "no licence beside the program"
    grep -aqF "$win_dir\\routemill.exe" "$menu/Routemill.lnk" ||
      fail "no Start-menu link to the installed program"
    entry=(
      "DisplayName=Routemill"
      "DisplayVersion=$version"
      "Publisher=Routemill-Team"
      "DisplayIcon=\"$win_dir\\routemill.exe\",0"
      "UninstallString=\"$win_dir\\Uninstall.exe\""
      "QuietUninstallString=\"$win_dir\\Uninstall.exe\" /S"
      "NoModify=0x1"
      "NoRepair=0x1"
    )
    for pair in "${entry[@]}"; do
      got=$(reg_value "$uninstall_key" "${pair%%=*}")
      [ "$got" = "${pair#*=}" ] || fail "uninstall entry: ${pair%%=*} is '$got', expected '${pair#*=}'"
    done
    size_kb=$(reg_value "$uninstall_key" EstimatedSize)
    (( size_kb * 1024 >= $(stat -c %s "$exe") )) ||
      fail "EstimatedSize $size_kb KB is less than the program"

    rm -f "$work"/*
    cp "$fixtures/$track.trk" "$work/"
    ROUTEMILL_TEST_LOG=$(winepath -w "$work/log") ROUTEMILL_TEST_EXIT=1 \
      quietly wine "$dir/routemill.exe" auto "$(winepath -w "$work/$track.trk")"
    if grep -q '^\(error\|message\|question\):' "$work/log"; then
      fail "the installed program said: $(head -1 "$work/log")"
    fi
    [ -s "$work/$track.kml" ] || fail "the installed program wrote no $track.kml"
    grep -q "^trk=.*$track.trk" "$dir/routemill.ini" ||
      fail "the installed program stored no settings beside itself"

    quietly wine reg add "$classes\\.trk" /ve /d "$trk_type" /f
    quietly wine reg add "$classes\\TrackingFile\\Shell\\Open\\Command" /ve \
      /d "\"$win_dir\\routemill.exe\" auto \"%1\"" /f

    # With "_?=" the uninstaller runs in place and is waited for; it cannot delete itself then.
    quietly wine "$dir/Uninstall.exe" /S "_?=$win_dir" || fail "the uninstaller failed"
    left=$(ls -A "$dir" | tr '\n' ' ')
    [ "$left" = "Uninstall.exe " ] || fail "left in the program folder: $left"
    [ ! -e "$menu" ] || fail "the Start-menu folder is still there"
    if key_exists "$uninstall_key"; then fail "the uninstall entry is still there"; fi
    if key_exists "$classes\\TrackingFile"; then fail "the type TrackingFile is still there"; fi
    case $trk_after in
    removed) if key_exists "$classes\\.trk"; then fail ".trk ($trk_type) is still there"; fi ;;
    kept) [ "$(reg_value "$classes\\.trk" "")" = "$trk_type" ] || fail ".trk ($trk_type) is gone" ;;
    esac
  done
  ;;

*)
  fail "unknown case $case"
  ;;
esac
echo "passed: $case"
