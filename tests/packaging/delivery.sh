#!/usr/bin/env bash
# The Windows delivery, under Wine:
#   delivery.sh zip <zip> <routemill.exe> <routemill-convert.exe> <cmake> <LICENSE>
#     The zip holds exactly the built routemill.exe, routemill-convert.exe, README.txt and
#     LICENSE.txt, text files in CR LF lines, the licence the given one, the readme telling how to
#     use the converter.
#   delivery.sh installer <setup.exe> <routemill.exe> <routemill-convert.exe> <fixtures> <version>
#               <LICENSE>
#     Once for each row of the table below: the silent installer puts both programs and the
#     licence into the user's programs folder, with a Start-menu link directly in the Programs
#     folder and an uninstall entry; the installed program converts a track and writes its
#     settings beside itself; with a .trk association registered for the user, the silent
#     uninstaller removes the programs, their settings, the link, the entry, the program's file
#     type and the .trk key, the latter only while it names that type.
#   delivery.sh foreign-folder <setup.exe> <routemill.exe> <routemill-convert.exe>
#     setup /S /D=C:\Tools into a folder that holds another program's Uninstall.exe, a portable
#     copy's routemill.ini and the user's notes, with .trk registered for another copy of
#     Routemill: the install goes into C:\Tools\Routemill, and its uninstaller leaves every file
#     of C:\Tools and the other copy's association as they were.
#   delivery.sh path <setup.exe>
#     /PATH=1 on a silent install appends the folder to the user's PATH (HKCU), and the
#     uninstaller takes out exactly that entry; without it, PATH stays as it was.
# Wine's programs run with their input and output away from ctest's pipes and under a time limit.
set -euo pipefail
case=$1
work=$(mktemp -d)
fail() { echo "FAILED: $*"; exit 1; }
trap 'rm -rf "$work"' EXIT

case $case in
zip)
  zip=$2 exe=$3 converter=$4 cmake=$5 licence=$6
  mkdir "$work/unpacked"
  (cd "$work/unpacked" && "$cmake" -E tar xf "$zip")
  entries=$(cd "$work/unpacked" && find . -mindepth 1 | sort | tr '\n' ' ')
  [ "$entries" = "./LICENSE.txt ./README.txt ./routemill-convert.exe ./routemill.exe " ] ||
    fail "the zip holds: $entries"
  cmp "$exe" "$work/unpacked/routemill.exe" || fail "the zip's routemill.exe is not the built one"
  cmp "$converter" "$work/unpacked/routemill-convert.exe" ||
    fail "the zip's routemill-convert.exe is not the built one"
  for text in README.txt LICENSE.txt; do
    file=$work/unpacked/$text
    [ -s "$file" ] || fail "$text is empty"
    if grep -qv $'\r$' "$file"; then fail "a line of $text does not end in CR LF"; fi
    [ "$(tail -c1 "$file")" = "" ] || fail "the last line of $text has no line end"
    if grep -q '@[A-Z_]*@' "$file"; then fail "$text holds an unreplaced @...@ name"; fi
  done
  tr -d '\r' <"$work/unpacked/LICENSE.txt" | cmp - "$licence" || fail "LICENSE.txt is not the licence"
  readme=$work/unpacked/README.txt
  for usage in 'routemill-convert C:\\Trips\\\*.trk' 'routemill-convert --help' 'PATH' 'LICENSE.txt'; do
    grep -q "$usage" "$readme" || fail "the readme does not say: $usage"
  done
  ;;

installer | foreign-folder | path)
  setup=$2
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
  programs="$(winepath -u "$(windows_folder APPDATA)")/Microsoft/Windows/Start Menu/Programs"
  link="$programs/Routemill.lnk"
  uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Routemill'
  classes='HKCU\Software\Classes'
  environment='HKCU\Environment'
  tools=$(winepath -u 'C:\Tools')
  path_before=$(reg_value "$environment" Path)
  clean() {
    rm -rf "$dir" "$link" "$programs/Routemill" "$tools"
    for key in "$uninstall_key" "$classes\\.trk" "$classes\\TrackingFile"; do
      quietly wine reg delete "$key" /f || true
    done
    if [ -n "$path_before" ]; then
      quietly wine reg add "$environment" /v Path /t REG_EXPAND_SZ /d "$path_before" /f
    else
      quietly wine reg delete "$environment" /v Path /f || true
    fi
  }
  trap 'clean; rm -rf "$work"' EXIT
  track=track20080703_173036
  # uninstall <folder as Windows spells it>: the uninstaller run in place and waited for ("_?=");
  # it cannot delete itself then.
  uninstall() { quietly wine "$(winepath -u "$1")/Uninstall.exe" /S "_?=$1"; }

  case $case in
  installer)
  exe=$3 converter=$4 fixtures=$5 version=$6 licence=$7
  # The type .trk names when the uninstaller runs, and what becomes of the .trk key.
  for row in "TrackingFile removed" "Other.Track kept"; do
    read -r trk_type trk_after <<<"$row"
    clean

    quietly wine "$setup" /S || fail "the installer failed"
    cmp "$exe" "$dir/routemill.exe" || fail "the installed routemill.exe is not the built one"
    cmp "$converter" "$dir/routemill-convert.exe" ||
      fail "the installed routemill-convert.exe is not the built one"
    [ -f "$dir/Uninstall.exe" ] || fail "no uninstaller in $win_dir"
    tr -d '\r' <"$dir/LICENSE.txt" | cmp - "$licence" || fail "no licence beside the program"
    grep -aqF "$win_dir\\routemill.exe" "$link" ||
      fail "no Start-menu link to the installed program in the Programs folder"
    [ ! -e "$programs/Routemill" ] || fail "a Routemill folder in the Start menu"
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

    uninstall "$win_dir" || fail "the uninstaller failed"
    left=$(ls -A "$dir" | tr '\n' ' ')
    [ "$left" = "Uninstall.exe " ] || fail "left in the program folder: $left"
    [ ! -e "$link" ] || fail "the Start-menu link is still there"
    if key_exists "$uninstall_key"; then fail "the uninstall entry is still there"; fi
    if key_exists "$classes\\TrackingFile"; then fail "the type TrackingFile is still there"; fi
    case $trk_after in
    removed) if key_exists "$classes\\.trk"; then fail ".trk ($trk_type) is still there"; fi ;;
    kept) [ "$(reg_value "$classes\\.trk" "")" = "$trk_type" ] || fail ".trk ($trk_type) is gone" ;;
    esac
  done
  ;;

  foreign-folder)
  exe=$3 converter=$4
  clean
  mkdir -p "$tools" "$work/before"
  printf 'another program\r\n' >"$tools/Uninstall.exe"
  printf '[googleearth]\r\ndirname=Portable\r\n' >"$tools/routemill.ini"
  printf 'my notes\r\n' >"$tools/notes.txt"
  cp -a "$tools/." "$work/before/"
  other_command='"C:\Portable\routemill.exe" auto "%1"'
  quietly wine reg add "$classes\\.trk" /ve /d TrackingFile /f
  quietly wine reg add "$classes\\TrackingFile\\Shell\\Open\\Command" /ve /d "$other_command" /f

  quietly wine "$setup" /S '/D=C:\Tools' || fail "the installer failed"
  diff -r "$work/before" "$tools" --exclude=Routemill >/dev/null ||
    fail "the installer changed the files of C:\\Tools"
  cmp "$exe" "$tools/Routemill/routemill.exe" || fail "routemill.exe is not in C:\\Tools\\Routemill"
  cmp "$converter" "$tools/Routemill/routemill-convert.exe" ||
    fail "routemill-convert.exe is not in C:\\Tools\\Routemill"
  grep -aqF 'C:\Tools\Routemill\routemill.exe' "$link" || fail "the link does not name the program"
  # The program's settings beside it, as it would write them.
  printf '[googleearth]\r\n' >"$tools/Routemill/routemill.ini"
  : >"$tools/Routemill/routemill.ini.lock"

  uninstall 'C:\Tools\Routemill' || fail "the uninstaller failed"
  left=$(ls -A "$tools/Routemill" | tr '\n' ' ')
  [ "$left" = "Uninstall.exe " ] || fail "left in C:\\Tools\\Routemill: $left"
  rm -r "$tools/Routemill"
  diff -r "$work/before" "$tools" >/dev/null || fail "the uninstaller changed the files of C:\\Tools"
  [ "$(reg_value "$classes\\.trk" "")" = TrackingFile ] || fail "the other copy's .trk is gone"
  [ "$(reg_value "$classes\\TrackingFile\\Shell\\Open\\Command" "")" = "$other_command" ] ||
    fail "the other copy's file type is gone"
  ;;

  path)
  # Each row: the PATH before the install, and the installer's options.
  for row in "C:\Other|/PATH=1" "|/PATH=1" "C:\Other|"; do
    IFS='|' read -r before options <<<"$row"
    clean
    if [ -n "$before" ]; then
      quietly wine reg add "$environment" /v Path /t REG_EXPAND_SZ /d "$before" /f
    else
      quietly wine reg delete "$environment" /v Path /f || true
    fi
    # shellcheck disable=SC2086  # no options, or one
    quietly wine "$setup" /S $options || fail "the installer failed ($row)"
    expected=$before
    if [ -n "$options" ]; then expected=${before:+$before;}$win_dir; fi
    got=$(reg_value "$environment" Path)
    [ "$got" = "$expected" ] || fail "PATH after the install ($row) is '$got', expected '$expected'"
    uninstall "$win_dir" || fail "the uninstaller failed ($row)"
    got=$(reg_value "$environment" Path)
    [ "$got" = "$before" ] || fail "PATH after the uninstall ($row) is '$got', expected '$before'"
  done
  ;;
  esac
  ;;

*)
  fail "unknown case $case"
  ;;
esac
echo "passed: $case"
