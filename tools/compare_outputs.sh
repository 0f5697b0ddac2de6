#!/usr/bin/env bash
# Runs two builds of the program on the outputs that must not change between them and
# says, for each, whether the bytes are the same:
#   tools/compare_outputs.sh OLD_PROGRAM NEW_PROGRAM
# Exit status 0 when every output is the same, 1 otherwise. The colours the inside mode
# judges are compare_outputs.colours beside this script.
set -uo pipefail
if [[ $# -ne 2 ]]; then
  echo "usage: $0 OLD_PROGRAM NEW_PROGRAM" >&2
  exit 2
fi
old=$1
new=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

commands=(
  "table 360 830 0.05 --illuminant D65"
  "table 380 800 0.05"
  "table 360 830 0.1 --observer 1964 --illuminant F11"
  "limits 5 10 50 90 --illuminant D65"
  "limits 5 10 50 90 --illuminant D65 --format json"
  "table 360 830 0.5 --cie"
  "table 360 830 0.5 --illuminant A"
  "table 360 830 0.5 --observer 1964 --illuminant D65"
  "table 360 830 0.5 --illuminant D5000K"
  "limits 1 30 70 99 --observer 1964 --illuminant F2"
  "plot 600 -o -"
  "plot 600 --illuminant D65 --limits 10,50 -o -"
  "plot 470 --observer 1964 --illuminant F11 -o -"
  "inside --illuminant D65 $(dirname "$0")/compare_outputs.colours"
)
status=0
for command in "${commands[@]}"; do
  # shellcheck disable=SC2086
  "$old" $command >"$work/old" 2>&1
  # shellcheck disable=SC2086
  "$new" $command >"$work/new" 2>&1
  if cmp -s "$work/old" "$work/new"; then
    printf 'same   %8d bytes  optcolour %s\n' "$(wc -c <"$work/new")" "$command"
  else
    printf 'DIFFER %8d bytes  optcolour %s\n' "$(wc -c <"$work/new")" "$command"
    status=1
  fi
done
exit $status
