#!/usr/bin/env bash
# Runs two builds on the full colours of many wavelengths and says, for each output,
# whether it is the same to the last bit:
#   tools/compare_full_colours.sh OLD_BUILD NEW_BUILD
# Each build directory holds the program (optcolour) and the Python module (python/);
# PYTHON names the interpreter the modules were built for (by default python3).
# The outputs: `table 360 830 0.01` on four CIE bases (from 390 nm on the 2015 observer,
# whose data begin there) and the classic table between its band edges at 0.01 nm, byte
# for byte; and Python's full_colours over 1,000,000 wavelengths on the same bases,
# every column's bytes (its words' text for the word columns).
# Exit status 0 when every output is the same, 1 otherwise.
set -uo pipefail
if [[ $# -ne 2 ]]; then
  echo "usage: $0 OLD_BUILD NEW_BUILD" >&2
  exit 2
fi
python=${PYTHON:-python3}
old=$1
new=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/compared_outputs.sh"

commands=()
for basis in "${compared_bases[@]}"; do
  commands+=("table $(table_start "$basis") 830 0.01 $basis")
done
commands+=("table 380 760 0.01")

status=0

for command in "${commands[@]}"; do
  # shellcheck disable=SC2086
  "$old/optcolour" $command >"$work/old" 2>&1
  # shellcheck disable=SC2086
  "$new/optcolour" $command >"$work/new" 2>&1
  same_or_differ "$work/old" "$work/new" "optcolour $command"
done

# One digest a column: the bytes of a number column, the words of a word column.
digests='
import hashlib, sys
import numpy as np
import optcolour
observer, illuminant, classic = sys.argv[1], sys.argv[2], sys.argv[3] == "classic"
first = 380.0 if classic else (390.0 if observer.startswith("2015") else 360.0)
last = 760.0 if classic else 830.0
wavelengths = np.linspace(first, last, 1_000_000)
basis = {"classic": True} if classic else {"observer": observer, "illuminant": illuminant}
for name, column in optcolour.full_colours(wavelengths, **basis).items():
    data = "\n".join(column.tolist()).encode() if column.dtype == object else column.tobytes()
    print(name, column.dtype, column.shape, hashlib.sha256(data).hexdigest())
'
for basis in "1931 E" "1931 D65" "1964 F11" "2015-2 A" "- - classic"; do
  read -r observer illuminant classic <<<"$basis"
  [[ -n ${classic:-} ]] && basis=classic
  # Two failures alike would otherwise read as the same columns.
  failed=0
  PYTHONPATH="$old/python" "$python" -c "$digests" "$observer" "$illuminant" "${classic:-cie}" >"$work/old" 2>&1 || failed=1
  PYTHONPATH="$new/python" "$python" -c "$digests" "$observer" "$illuminant" "${classic:-cie}" >"$work/new" 2>&1 || failed=1
  if [[ $failed == 1 ]]; then
    printf 'FAILED full_colours over 1,000,000 wavelengths, %s:\n' "$basis"
    tail -n 3 "$work/old" "$work/new"
    status=1
    continue
  fi
  same_or_differ "$work/old" "$work/new" "full_colours over 1,000,000 wavelengths, $basis (a line a column)"
done
exit $status
