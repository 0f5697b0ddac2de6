#!/usr/bin/env bash
# Runs two builds of the program on the outputs of the limit machinery, on four bases,
# and says for each whether the bytes are the same:
#   tools/compare_limit_outputs.sh OLD_PROGRAM NEW_PROGRAM [MUNSELL_CSV]
# The outputs: `inside` over the real Munsell colours (x, y, Y taken from the CSV, by
# default ../shared/data/munsell_real.csv beside the work tree) and over 100,000 random
# colours of a fixed seed; `limits` at 10 luminance factors with 360 points; and
# `table 360 830 0.01` (from 390 nm on the 2015 observer, whose data begin there). Exit status 0 when every output is the same, 1 otherwise.
set -uo pipefail
if [[ $# -lt 2 || $# -gt 3 ]]; then
  echo "usage: $0 OLD_PROGRAM NEW_PROGRAM [MUNSELL_CSV]" >&2
  exit 2
fi
old=$1
new=$2
munsell=${3:-$(dirname "$0")/../../shared/data/munsell_real.csv}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/compared_outputs.sh"

# x, y, Y of each Munsell colour, from the columns of those names.
awk -F, '{ sub(/\r$/, "") }
         NR == 1 { for (i = 1; i <= NF; ++i) column[$i] = i; next }
         { print $column["x"], $column["y"], $column["Y"] }' "$munsell" >"$work/munsell"
# Random colours of a fixed seed.
"$(dirname "$0")/random_colours.sh" >"$work/random"

commands=()
for basis in "${compared_bases[@]}"; do
  commands+=("inside $basis $work/munsell" "inside $basis $work/random"
             "limits 0.001 1 5 10 30 50 70 90 99 99.999 --points 360 $basis"
             "table $(table_start "$basis") 830 0.01 $basis")
done

status=0
for command in "${commands[@]}"; do
  # shellcheck disable=SC2086
  "$old" $command >"$work/old" 2>&1
  # shellcheck disable=SC2086
  "$new" $command >"$work/new" 2>&1
  same_or_differ "$work/old" "$work/new" "optcolour ${command//$work\//}"
done
exit $status
