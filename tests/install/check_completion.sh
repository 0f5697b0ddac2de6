#!/bin/bash
# The bash completion, sourced into bash as bash-completion would: it registers itself
# for optcolour, completes modes, options and their values as readline hands it the
# words, offers only options the program takes in that mode, every option that mode's
# --help names, and exactly the illuminants the program lists.
set -u
. "$(dirname "$0")/shared_checks.sh"
completion=$1
program=$2

. "$completion"
registered=$(complete -p optcolour)
[ "$registered" = "complete -F _optcolour optcolour" ] || fail "complete -p optcolour: $registered"

# The completions of the last word, sorted, one per line; the words as bash splits the
# command line (it breaks "--format=j" into "--format" "=" "j").
completions() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  _optcolour
  [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort
}
expect() {  # expected completions (one per line), words
  local expected=$1
  shift
  local actual
  actual=$(completions "$@")
  [ "$actual" = "$(printf '%s' "$expected" | LC_ALL=C sort)" ] || fail "completing \"$*\":
$actual
expected:
$expected"
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || fail "cannot enter $work"

# Modes and options.
expect "cusps
inside
limits
plot
solid
table" optcolour ''
expect "table" optcolour t
expect "limits" optcolour l
expect "--cie
--help
--illuminant
--interpolation
--list-illuminants
--observer
--results
--version" optcolour --
expect "--cie
--format
--help
--illuminant
--interpolation
--observer" optcolour table --
expect "--ab
--cie
--help
--illuminant
--interpolation
--limits
--observer
--size
-h
-o" optcolour plot -
expect "--cie
--format
--help
--hue
--illuminant
--interpolation
--observer
--points" optcolour limits --
expect "--cie
--format
--help
--illuminant
--interpolation
--observer
--points
--steps
--volume" optcolour solid --
expect "--cie
--format
--help
--illuminant
--interpolation
--observer" optcolour inside --
expect "csv
json" optcolour inside --format ''
expect "linear
sprague" optcolour limits 50 --interpolation ''
expect "csv
json" optcolour limits 50 --format ''
expect "" optcolour limits ''
expect "360" optcolour limits 50 --points ''
expect "lab
xy" optcolour limits 50 --hue ''
expect "csv
json
obj
ply" optcolour solid --format ''
expect "csv
json" optcolour cusps --format = ''
expect "10,30,50,70,90" optcolour plot --limits =
expect "20,50,80" optcolour plot --ab ''
expect "800x920
1600x1840" optcolour plot --size ''

expect "--format" optcolour table 380 --cie --fo
expect "" optcolour plot ''
expect "" optcolour table -- -

# Option values, also after "=".
expect "10
1931
1964
2
2015-10
2015-2" optcolour plot --observer ''
expect "2015-10
2015-2" optcolour limits 5 --observer 201
expect "1964" optcolour --observer = 196
expect "csv
json" optcolour table --format =
expect "json" optcolour table --format = j
expect "" optcolour --format ''
expect "F1
F10
F11
F12" optcolour --illuminant F1

# File names, whole even with a blank in them.
touch 'D6 lamp.csv' 'old picture.svg'
expect "D6 lamp.csv
D65" optcolour table --illuminant D6
expect "D6 lamp.csv
old picture.svg" optcolour plot -o ''
expect "" optcolour -o ''
expect "D6 lamp.csv
old picture.svg" optcolour inside ''
rm 'D6 lamp.csv' 'old picture.svg'

listed=$("$program" --list-illuminants | sed -n 's/^  \([A-Z][-A-Z0-9.]*\) .* nm .*/\1/p')
[ -n "$listed" ] || fail "found no illuminants in the output of $program --list-illuminants"
expect "$listed" optcolour --illuminant ''

# Each option offered, with the first value offered for it, and --help: a refused option
# ends with status 2. A file is there for -o to name; --help keeps it from being written.
touch picture.svg
for mode in dialogue table plot limits inside solid cusps; do
  words=(optcolour)
  [ $mode = dialogue ] || words+=($mode)
  offered=$(completions "${words[@]}" -)
  for option in $offered; do
    value=$(completions "${words[@]}" "$option" '' | head -n 1)
    "$program" "${words[@]:1}" "$option" ${value:+"$value"} --help >/dev/null 2>&1 ||
      fail "the completion offers $option, which \"optcolour ${words[*]:1} --help\" refuses"
  done
  if [ $mode = dialogue ]; then
    # The dialogue's usage shows the other modes' synopses too; its own options come first.
    help=$("$program" --help | sed '/^Table mode:/q' | grep -v '^ *optcolour \(table\|plot\|limits\|inside\|solid\|cusps\) ')
  else
    help=$("$program" $mode --help)
  fi
  for option in $(printf '%s\n' "$help" | grep -oE '(^|[[ |,])--?[A-Za-z][-A-Za-z]*' | sed 's/^[[ |,]//' | sort -u); do
    printf '%s\n' "$offered" | grep -qxF -- "$option" ||
      fail "optcolour ${words[*]:1} --help names $option, which the completion does not offer"
  done
done
