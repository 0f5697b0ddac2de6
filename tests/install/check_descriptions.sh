#!/bin/sh
# What optcolour says it is, in the manual's NAME and DESCRIPTION, --help's first lines,
# the Debian packages' descriptions and the README's first screen: the exact engine with
# its observers, illuminants, limits, inside, Python and the classic dialogue; none of the
# words of the time it was the 1931 calculator alone.
set -eu
. "$(dirname "$0")/shared_checks.sh"
source=$1
program=$2

manual=$source/doc/optcolour.1
name=$(sed -n '/^\.SH NAME/{n;p;}' "$manual")
description=$(sed -n '/^\.SH DESCRIPTION/,/^\.PP/p' "$manual")
help=$("$program" --help | sed -n '1,/^BASIS/p')
package=$(sed -n '/CPACK_PACKAGE_DESCRIPTION_SUMMARY "/,/^set(CPACK_PACKAGING/p' "$source/CMakeLists.txt")
readme=$(head -n 25 "$source/README.md")

absent() {  # where, text, words
  case $2 in *"$3"*) fail "$1 still says \"$3\"" ;; esac
}
present() {  # where, text, words...
  where=$1
  text=$2
  shift 2
  for words in "$@"; do
    case $text in *"$words"*) ;; *) fail "$where does not say \"$words\"" ;; esac
  done
}

absent "the manual's NAME" "$name" "in the CIE 1931 system"
present "the manual's NAME" "$name" "MacAdam limits"
absent "the manual's DESCRIPTION" "$description" "reads no input file"
present "the manual's DESCRIPTION" "$description" "1964" "2015" "illuminant" "limits" "inside" "Python" "dialogue"
absent "--help" "$help" "Optimal colours (full colours) of the CIE 1931 2-degree observer."
present "--help" "$help" "MacAdam" "2015" "illuminant" "limits" "inside" "Python" "dialogue"
absent "the package's description" "$package" "three modes"
present "the package's description" "$package" "MacAdam" "2015" "illuminant" "limits" "inside" "dialogue"
present "the README's first screen" "$readme" "MacAdam" "2015" "illuminant" "limits" "inside" "Python" \
  "classic dialogue"
