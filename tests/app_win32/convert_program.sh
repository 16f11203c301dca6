#!/usr/bin/env bash
# routemill-convert.exe as a whole, under Wine:
#   convert_program.sh <routemill-convert.exe> <Linux routemill-convert> <fixtures> <cmake> <case>
# case "same-output": for the fixture tracks and a generated one, every format and extra, with
#   the settings of the routemill.ini beside it and without, writes exactly the bytes of the Linux
#   converter (KMZ: the same doc.kml and entries); the settings file, in the system's code page,
#   is read as the window reads it.
# case "same-output-extras": the same for GeoJSON, --simplify and --describe; and --merge with
#   the figures of --summary.
# case "wildcards": patterns are expanded in name order, letter case ignored; a pattern without a
#   match is an error for that argument alone.
# case "unicode-name": a track named in letters outside code page 1252 converts, its name whole in
#   the (UTF-8) output of -v; so does a settings file named in such letters.
# case "long-path": tracks and outputs in a folder whose path is longer than 260 characters.
# case "console": on a console (Wine's, on a terminal), a name outside code page 1252 shows whole
#   and a progress bar is drawn.
# case "interrupt": Ctrl+C during a conversion of several tracks leaves no temporary file and no
#   partial output; the outputs already written are complete.
# case "standard-streams": "-o -" writes to stdout, and "-" reads the track from stdin (a pipe),
#   the bytes of the Linux converter, with no "\r" added; no copy of stdin is left in %TEMP%
#   (other tests may use %TEMP% meanwhile).
# The comparing cases exit 77 (skipped) without a Linux converter.
set -euo pipefail
exe=$1 linux=$2 fixtures=$3 cmake=$4 case=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
# win <path>: the path as Windows spells it (drive Z: is the root; winepath stops at 260 characters).
win() { local path=Z:$1; echo "${path//\//\\}"; }
# windows <arguments...>: the converter, its output on stdout (UTF-8 when redirected).
windows() { timeout 120 wine "$work/windows/routemill-convert.exe" "$@" </dev/null 2>&1; }

# generate_track <file> <lines>: a day's drive of GoPal records, with null positions, a record
# that jumps too far to be real, and a pause of ten minutes.
generate_track() {
  awk -v n="$2" 'BEGIN {
    lon = 8.4; lat = 49.0; t = 7 * 3600 + 42 * 60 + 13
    for (i = 0; i < n; i++) {
      t += (i == int(n / 3)) ? 600 : 1
      speed = 20 + (i % 37) * 1.7
      lon += 0.00011 + (i % 5) * 0.00001; lat += 0.00007
      x = lon; y = lat
      if (i % 97 == 5) { x = 0; y = 0 }
      if (i == int(n / 2)) x = lon + 3
      printf "%d, %02d%02d%02d, %.6f, %.6f, %.2f, %.5f, 2, 1.100000, %d\n", \
        1000 * t, int(t / 3600) % 24, int(t / 60) % 60, t % 60, x, y, (i * 7) % 360, speed, 4 + i % 6
    }
  }' >"$1"
}

# The settings file of both sides: the same values, in UTF-8 for Linux and in code page 1252
# (as the window writes it) for Windows.
write_settings() {  # write_settings <file> <encoding>
  printf '%s\r\n' '[googleearth]' 'dirname=Fahrt über Land & <See>' 'eah=2' 'color=255' \
    'trans=32' 'width=3' '[regexp]' 'polyxpr=^(track|A)_?([0-9]{4})([0-9]{2})([0-9]{2})' \
    'polycon=Tour $4.$3.$2' | iconv -f UTF-8 -t "$2" >"$1"
}

setup_sides() {
  mkdir -p "$work/linux" "$work/windows"
  cp "$linux" "$work/linux/routemill-convert"
  # The Linux converter's KMZ and GPX writers lie in a module beside it.
  if [ -f "$(dirname "$linux")/routemill-formats.so" ]; then
    cp "$(dirname "$linux")/routemill-formats.so" "$work/linux/"
  fi
  cp "$exe" "$work/windows/routemill-convert.exe"
}

# same_outputs <linux folder> <windows folder>: every file alike; a KMZ by its entries and its
# doc.kml (the archive's times may differ).
same_outputs() {
  local a=$1 b=$2 name
  [ "$(ls "$a")" = "$(ls "$b")" ] || fail "outputs: $(ls "$a" | tr '\n' ' ') / $(ls "$b" | tr '\n' ' ')"
  [ -n "$(ls "$a")" ] || fail "no outputs at all"
  while IFS= read -r name; do
    case $name in
    *.kmz)
      mkdir -p "$work/unzip/a" "$work/unzip/b"
      (cd "$work/unzip/a" && "$cmake" -E tar xf "$a/$name")
      (cd "$work/unzip/b" && "$cmake" -E tar xf "$b/$name")
      [ "$(cd "$work/unzip/a" && find . | sort)" = "$(cd "$work/unzip/b" && find . | sort)" ] ||
        fail "$name: other entries"
      cmp "$work/unzip/a/doc.kml" "$work/unzip/b/doc.kml" || fail "$name: doc.kml differs"
      rm -rf "$work/unzip"
      ;;
    *) cmp "$a/$name" "$b/$name" || fail "$name differs" ;;
    esac
  done < <(ls "$a")
}

# prepare_comparison: both converters, the tracks (the fixtures and a generated one) and the
# settings beside each converter; skipped without a Linux converter.
prepare_comparison() {
  [ -x "$linux" ] || { echo "no Linux converter at $linux to compare with"; exit 77; }
  setup_sides
  mkdir -p "$work/tracks"
  cp "$fixtures"/*.trk "$work/tracks/"
  generate_track "$work/tracks/track20090315_074213.trk" 5000
  write_settings "$work/linux/routemill.ini" UTF-8
  write_settings "$work/windows/routemill.ini" CP1252
}

# compare_each <options...>: each set of options, with the settings file and without, converts
# every track into a folder on both sides, with the same outputs.
compare_each() {
  local settings options
  for settings in "" "--no-settings"; do
    for options in "$@"; do
      rm -rf "$work/linux/out" "$work/windows/out"
      mkdir -p "$work/linux/out" "$work/windows/out"
      # shellcheck disable=SC2086  # the options split into words
      (cd "$work/linux" && LANG=C.UTF-8 ./routemill-convert -q $settings $options \
        -o "$work/linux/out/" "$work/tracks"/*.trk) || fail "Linux: $settings $options"
      # shellcheck disable=SC2086
      windows -q $settings $options -o "$(win "$work/windows/out")\\" \
        "$(win "$work/tracks")\\*.trk" >"$work/log" || fail "Windows: $settings $options: $(cat "$work/log")"
      same_outputs "$work/linux/out" "$work/windows/out" || fail "with $settings $options"
    done
  done
}

case $case in
same-output)
  prepare_comparison
  compare_each "" "--format kmz" "--format gpx" "--time" "--time --date 2010-05-06 --format gpx" \
    "--filter" "--filter --max-speed 120 --format gpx" "--split-gap 60" "--color-by speed" \
    "--color-by speed --split-gap 60 --format kmz --time" \
    "--format gpx --time --filter --split-gap 60" \
    "--name Tag --folder-name Ordner --color #00ff80 --transparency 100 --width 4 --height speed --no-extrude" \
    "--description Zeile1|Zeile2 --height clamped"
  ;;

same-output-extras)
  prepare_comparison
  compare_each "--format geojson" "--format geojson --time --filter --split-gap 60" \
    "--simplify 5" "--simplify 5 --format gpx --describe" "--describe --time --format kmz"
  # One document of every track (--merge), and the figures on stdout (--summary): the same
  # bytes; the tracks named alike on both sides, relative to the folder they are in.
  for options in "--format kml" "--format gpx --simplify 5" "--format geojson --time" \
    "--format kmz --describe"; do
    rm -rf "$work/linux/out" "$work/windows/out"
    mkdir -p "$work/linux/out" "$work/windows/out"
    extension=${options#--format }
    extension=${extension%% *}
    # shellcheck disable=SC2086  # the options split into words
    (cd "$work/tracks" && LANG=C.UTF-8 "$work/linux/routemill-convert" -q --merge --summary \
      $options -o "$work/linux/out/all.$extension" *.trk >"$work/linux/summary") ||
      fail "Linux: --merge --summary $options"
    # shellcheck disable=SC2086
    (cd "$work/tracks" && windows -q --merge --summary $options \
      -o "$(win "$work/windows/out")\\all.$extension" '*.trk' >"$work/windows/summary") ||
      fail "Windows: --merge --summary $options: $(cat "$work/windows/summary")"
    same_outputs "$work/linux/out" "$work/windows/out" || fail "with --merge $options"
    tr -d '\r' <"$work/windows/summary" | cmp - "$work/linux/summary" ||
      fail "--summary with --merge $options: $(cat "$work/windows/summary")"
  done
  ;;

wildcards)
  setup_sides
  mkdir -p "$work/trips/sub"
  for name in b.trk A.TRK c.Trk e.trkx notes.txt sub/d.trk; do
    cp "$fixtures/A_20080712_100501.trk" "$work/trips/$name"
  done
  cd "$work/trips"
  out=$(windows -v --no-settings '*.trk' | tr -d '\r' | sed 's/ ->.*//')
  [ "$out" = "$(printf 'A.TRK\nb.trk\nc.Trk')" ] || fail "*.trk converted: $out"
  [ ! -e e.kml ] || fail "*.trk took e.trkx"
  out=$(windows -v --no-settings 'SUB\*.TRK' 'sub/?.trk' | tr -d '\r' | sed 's/ ->.*//')
  [ "$out" = 'SUB\d.trk' ] || fail "SUB\\*.TRK and sub/?.trk converted: $out"
  rm -f ./*.kml
  set +e
  out=$(windows --no-settings 'x*.trk' b.trk 'sub\*.none')
  status=$?
  set -e
  [ "$status" = 1 ] || fail "exit status $status with patterns that match nothing"
  grep -q 'x\*.trk: no file matches the pattern' <<<"$out" || fail "no error for x*.trk: $out"
  grep -q 'sub\\\*.none: no file matches the pattern' <<<"$out" || fail "no error for sub\\*.none"
  [ -s b.kml ] || fail "b.trk was not converted beside the patterns"
  ;;

unicode-name)
  [ -x "$linux" ] || { echo "no Linux converter at $linux to compare with"; exit 77; }
  setup_sides
  name='Трек über 東京_20080712'
  mkdir -p "$work/linux/t" "$work/windows/t"
  cp "$fixtures/A_20080712_100501.trk" "$work/linux/t/$name.trk"
  cp "$fixtures/A_20080712_100501.trk" "$work/windows/t/$name.trk"
  (cd "$work/linux" && LANG=C.UTF-8 ./routemill-convert -q --no-settings --time "t/$name.trk")
  out=$(cd "$work/windows" && windows -v --no-settings --time "$(win "$work/windows/t")\\$name.trk")
  grep -qF "$name.trk -> " <<<"$out" || fail "the name is not whole in the output: $out"
  rm "$work/linux/t/$name.trk" "$work/windows/t/$name.trk"
  same_outputs "$work/linux/t" "$work/windows/t"
  rm "$work/windows/t/$name.kml"
  cp "$fixtures/A_20080712_100501.trk" "$work/windows/t/$name.trk"
  (cd "$work/windows/t" && windows -q --no-settings --time '*.TRK') || fail "by a pattern"
  cmp "$work/linux/t/$name.kml" "$work/windows/t/$name.kml" || fail "by a pattern: other bytes"
  # A settings file named in such letters.
  write_settings "$work/linux/Jörg Ж.ini" UTF-8
  write_settings "$work/windows/Jörg Ж.ini" CP1252
  rm "$work/linux/t/$name.kml" "$work/windows/t/$name.kml"
  cp "$fixtures/A_20080712_100501.trk" "$work/linux/t/$name.trk"
  (cd "$work/linux" && LANG=C.UTF-8 ./routemill-convert -q --settings "Jörg Ж.ini" "t/$name.trk")
  windows -q --settings "$(win "$work/windows")\\Jörg Ж.ini" "$(win "$work/windows/t")\\$name.trk" \
    >"$work/log" || fail "with --settings in such letters: $(cat "$work/log")"
  rm "$work/linux/t/$name.trk" "$work/windows/t/$name.trk"
  same_outputs "$work/linux/t" "$work/windows/t"
  ;;

long-path)
  setup_sides
  long=$work/long
  for i in $(seq 1 28); do long+="/folder-$i"; done
  mkdir -p "$long"
  cp "$fixtures/track20080703_173036.trk" "$long/"
  cp "$fixtures/track20080703_173036.trk" "$work/"
  wlong=$(win "$long")
  [ "${#wlong}" -gt 260 ] || fail "the folder's path has only ${#wlong} characters"
  windows -q --no-settings "$(win "$work")\\track20080703_173036.trk" || fail "a short path"
  windows -q --no-settings "$wlong\\track20080703_173036.trk" || fail "a track in a long path"
  cmp "$work/track20080703_173036.kml" "$long/track20080703_173036.kml" || fail "the track beside"
  rm "$long/track20080703_173036.kml"
  windows -q --no-settings --format kmz "$wlong" || fail "the folder with a long path"
  [ -s "$long/track20080703_173036.kmz" ] || fail "no KMZ in the long folder"
  mkdir "$long/out"
  windows -q --no-settings -o "$wlong\\out\\" "$(win "$work")\\track20080703_173036.trk" >"$work/log" ||
    fail "an output folder with a long path: $(cat "$work/log")"
  cmp "$work/track20080703_173036.kml" "$long/out/track20080703_173036.kml" || fail "into it"
  ;;

console)
  setup_sides
  mkdir -p "$work/c"
  cp "$fixtures"/*.trk "$work/c/"
  cp "$fixtures/A_20080712_100501.trk" "$work/c/Трек_東京.trk"
  # script gives the converter a terminal, on which Wine makes it a console.
  command="wine '$work/windows/routemill-convert.exe' -v --no-settings '$(win "$work/c")\\*.trk'"
  timeout 120 script -qec "$command" "$work/typescript" </dev/null >/dev/null 2>&1 ||
    fail "the converter failed: $(cat "$work/typescript")"
  grep -aqF 'Трек_東京.trk -> ' "$work/typescript" || fail "the name is not whole on the console"
  grep -aqF '0/3 tracks' "$work/typescript" || fail "no progress bar on the console"
  ;;

interrupt)
  setup_sides
  mkdir -p "$work/big"
  generate_track "$work/big/track20090315_074213.trk" 1500000
  for i in 2 3 4 5 6 7 8; do
    cp "$work/big/track20090315_074213.trk" "$work/big/track2009040${i}_074213.trk"
  done
  prefix=$(winepath -u 'C:\')
  temp=$(winepath -u "$(timeout 60 wine cmd /c echo '%TEMP%' </dev/null 2>/dev/null | tr -d '\r')")
  # The other tests, run beside this one, make and remove folders named routemill-* there.
  ls -A "$temp" "$prefix" | grep -v '^routemill-' >"$work/before" || true
  for format in kml kmz; do
    timeout 120 wine "$work/windows/routemill-convert.exe" -q -j 1 --no-settings \
      --format "$format" --split-gap 60 "$(win "$work/big")" </dev/null >"$work/log" 2>&1 &
    pid=$!
    for _ in $(seq 1 400); do
      compgen -G "$work/big/.~rm-*" >/dev/null && break
      sleep 0.05
    done
    compgen -G "$work/big/.~rm-*" >/dev/null || fail "$format: no output was being written"
    # At once: on a fast machine the eight tracks take well under a second.
    kill -INT "$pid" || fail "$format: the run ended before Ctrl+C"
    set +e
    wait "$pid"
    status=$?
    set -e
    [ "$status" = $((0xC000013A & 0xFF)) ] || fail "$format: exit status $status: $(cat "$work/log")"
    left=$(cd "$work/big" && ls -A | grep -v '\.trk$' || true)
    if grep -q '^\.~rm-' <<<"$left"; then fail "$format: a temporary file is left: $left"; fi
    outputs=$(grep -c "\.$format\$" <<<"$left" || true)
    [ "$outputs" -lt 8 ] || fail "$format: every track was converted before Ctrl+C"
    echo "$format: $outputs of 8 outputs written before Ctrl+C"
    # What is there is whole: the next run converts the rest, and the same as a run of its own.
    for output in $(grep "\.$format\$" <<<"$left" || true); do mv "$work/big/$output" "$work/"; done
    windows -q -n --no-settings --format "$format" --split-gap 60 "$(win "$work/big")" >/dev/null ||
      fail "$format: the run after"
    for output in $(cd "$work" && ls ./*."$format" 2>/dev/null || true); do
      if [ "$format" = kml ]; then
        cmp "$work/$output" "$work/big/$output" || fail "$output was left partial"
      else
        "$cmake" -E tar tf "$work/$output" >/dev/null || fail "$output was left partial"
      fi
    done
    rm -f "$work"/*."$format" "$work/big"/*."$format"
  done
  ls -A "$temp" "$prefix" | grep -v '^routemill-' >"$work/after" || true
  diff "$work/before" "$work/after" >/dev/null || fail "scratch files left: $(diff "$work/before" "$work/after")"
  ;;

standard-streams)
  prepare_comparison
  temp=$(winepath -u "$(timeout 60 wine cmd /c echo '%TEMP%' </dev/null 2>/dev/null | tr -d '\r')")
  exe="$work/windows/routemill-convert.exe"
  for track in A_20080712_100501.trk track20090315_074213.trk; do
    for options in "--format kml" "--format gpx --time --date 2008-07-12" \
      "--format geojson --filter"; do
      # shellcheck disable=SC2086  # the options split into words
      (cd "$work/tracks" && LANG=C.UTF-8 "$work/linux/routemill-convert" -q $options \
        -o - - <"$track" >"$work/linux/stdout") || fail "Linux: $options"
      # shellcheck disable=SC2086
      (cd "$work/tracks" && LANG=C.UTF-8 "$work/linux/routemill-convert" -q $options \
        -o - "$track" >"$work/linux/named") || fail "Linux: $options $track"
      # shellcheck disable=SC2086
      timeout 120 wine "$exe" -q $options -o - "$(win "$work/tracks")\\$track" </dev/null \
        >"$work/windows/named" 2>"$work/log" || fail "Windows: $options -o - $track: $(cat "$work/log")"
      cmp "$work/linux/named" "$work/windows/named" || fail "$options -o - $track: other bytes"
      # shellcheck disable=SC2086
      cat "$work/tracks/$track" | timeout 120 wine "$exe" -q $options -o - - \
        >"$work/windows/stdout" 2>"$work/log" || fail "Windows: $options - $track: $(cat "$work/log")"
      cmp "$work/linux/stdout" "$work/windows/stdout" || fail "$options -o - - <$track: other bytes"
    done
  done
  # From stdin into a file.
  (cd "$work/linux" && ./routemill-convert -q -o from-stdin.kml - <"$work/tracks/$track") ||
    fail "Linux: - into a file"
  (cd "$work/windows" && cat "$work/tracks/$track" | timeout 120 wine "$exe" -q -o from-stdin.kml - \
    >"$work/log" 2>&1) || fail "Windows: - into a file: $(cat "$work/log")"
  cmp "$work/linux/from-stdin.kml" "$work/windows/from-stdin.kml" || fail "- into a file: other bytes"
  # The copies of stdin are named by GetTempFileNameW with the prefix "~rm".
  left=$(cd "$temp" && ls -A | grep '^~rm.*\.tmp$' || true)
  [ -z "$left" ] || fail "copies of stdin left in %TEMP%: $left"
  ;;

*)
  fail "unknown case $case"
  ;;
esac
echo "passed: $case"
