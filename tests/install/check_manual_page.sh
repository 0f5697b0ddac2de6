#!/bin/sh
# The manual page renders without a single warning, and it documents every option
# that the program's --help names.
set -eu
. "$(dirname "$0")/shared_checks.sh"
page=$1
program=$2

require_tool groff groff-base
warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns about $page:
$warnings"

options=$("$program" --help | grep -oE '(^|[[ |,])--?[A-Za-z][-A-Za-z]*' | sed 's/^[[ |,]//' | sort -u)
[ -n "$options" ] || fail "found no options in the output of $program --help"
for option in $options; do
  grep -qF -- "$(printf '%s' "$option" | sed 's/-/\\-/g')" "$page" ||
    fail "$page does not document $option, which --help names"
done
