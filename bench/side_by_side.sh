#!/usr/bin/env bash
# Times two builds of the program on the same commands, one run of each in turn, so that
# both meet the same load on a shared machine; prints each command's median processor
# time (user + system) of RUNS runs, old and new, and the load average before the first:
#   bench/side_by_side.sh OLD_PROGRAM NEW_PROGRAM [RUNS]
# The commands: `inside` over 100,000 random colours of a fixed seed (x 0–0.8, y 0–0.9,
# Y 0–100) on four bases, `limits` at Y = 5 and 50 with 360 points, and a table at 0.01 nm.
set -euo pipefail
if [[ $# -lt 2 || $# -gt 3 ]]; then
  echo "usage: $0 OLD_PROGRAM NEW_PROGRAM [RUNS]" >&2
  exit 2
fi
old=$1
new=$2
runs=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$(dirname "$0")/../tools/random_colours.sh" >"$work/random"

# The processor time of one run in seconds.
cpu_seconds() {
  ( TIMEFORMAT='%U %S'; time "$@" >/dev/null 2>&1 ) 2>"$work/time"
  awk '{ printf "%.4f\n", $1 + $2 }' "$work/time"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
bases=("--observer 1931 --illuminant E" "--observer 1931 --illuminant C"
       "--observer 1964 --illuminant F11" "--observer 2015-2 --illuminant A")
commands=()
for basis in "${bases[@]}"; do commands+=("inside $basis $work/random"); done
commands+=("limits 5 --points 360 --observer 1931 --illuminant E" "limits 50 --points 360 --observer 1931 --illuminant E"
          "table 360 830 0.01 --observer 1931 --illuminant E")
for command in "${commands[@]}"; do
  : >"$work/old_times"
  : >"$work/new_times"
  for _ in $(seq "$runs"); do
    # shellcheck disable=SC2086
    cpu_seconds "$old" $command >>"$work/old_times"
    # shellcheck disable=SC2086
    cpu_seconds "$new" $command >>"$work/new_times"
  done
  printf 'old %8.4f s  new %8.4f s  optcolour %s\n' "$(median <"$work/old_times")" "$(median <"$work/new_times")" \
    "${command//$work\//}"
done
