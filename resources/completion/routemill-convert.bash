# bash completion for routemill-convert.
# The option names and their values come from the program being completed: the options from its
# --help, the values of an option from the {a,b,...} list on its line there, the colour names from
# --list-colors (one name a line) when --help offers it. Tracks are *.trk files (any letter case)
# and folders; other option values are file names.

# _routemill_convert_help <program>: the option lines of its --help, each reduced to the option's
# names and value list: "-o --output TEXT" or "--format TEXT:{kml,kmz,gpx}".
_routemill_convert_help() {
  "$1" --help 2>/dev/null | sed -n 's/^ \{1,\}\(-[^ ].*\)$/\1/p' |
    sed 's/  .*//; s/ \(Excludes\|Needs\):.*//; s/^\(-[[:alnum:]]\), \{0,1\}/\1 /; s/=/ /'
}

# _routemill_convert_values <word>...: COMPREPLY from the words (which may hold blanks) that
# start with $cur, quoted for the command line.
_routemill_convert_values() {
  local word typed=${cur//\\/} IFS=$'\n'
  typed=${typed#[\"\']}
  COMPREPLY=()
  for word in "$@"; do
    [[ $word == "$typed"* ]] && COMPREPLY+=("$(printf '%q' "$word")")
  done
}

_routemill_convert() {
  local cur prev words cword split
  _init_completion -s || return
  local help
  help=$(_routemill_convert_help "$1")

  if [[ $prev == -* ]]; then
    local line
    line=$(grep -E -- "(^| )$prev( |$)" <<<"$help" | head -n 1)
    if [[ -n $line && $line != *" "[A-Z]* ]]; then
      :  # a flag: a track or another option follows
    elif [[ $line == *"{"*"}"* ]]; then
      local list=${line#*\{}
      list=${list%%\}*}
      _routemill_convert_values ${list//,/ }
      return
    elif [[ $prev == --color ]]; then
      local colours
      grep -q -- '--list-colors' <<<"$help" && colours=$("$1" --list-colors 2>/dev/null | sed 's/  .*//')
      local IFS=$'\n'
      _routemill_convert_values $colours
      return
    elif [[ -n $line ]]; then
      _filedir
      return
    fi
  fi
  $split && return

  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$(grep -oE -- '(^| )--?[[:alnum:]][-[:alnum:]]*' <<<"$help")" \
      -- "$cur"))
    return
  fi
  _filedir '[tT][rR][kK]'
}
complete -F _routemill_convert routemill-convert
