#!/usr/bin/env bash
# Runs each fuzz target for a fixed number of executions, from its saved corpus and with
# its dictionary, and prints what it found and its coverage.
#   fuzz/run_fuzzers.sh BUILD_DIR RUNS [TARGET[=RUNS]...]
# BUILD_DIR is a build made with -DOPTCOLOUR_FUZZ=ON (clang). A target given as
# TARGET=RUNS runs that many executions instead of RUNS.
#
# What is repeatable: every run starts from the saved corpus alone, with the fixed seed
# SEED (default 1), for a number of executions, not seconds; libFuzzer does not re-read
# its output folder on a timer (-reload=0); and the target runs with address-space
# randomisation off (setarch -R), so that no pointer value reaches libFuzzer's table of
# compared values. The same sources then give the same inputs in the same order, and
# the same log: BUILD_DIR/fuzz-TARGET.events is libFuzzer's log without its clock and
# memory readings (exec/s, rss, seconds, the timed "pulse" lines), and two runs on the
# same sources give the same files. A finding belongs to the change that made it reachable; SEED=N repeats a
# run, a different SEED explores elsewhere. Without setarch the runs still go, but are
# not repeatable, and the script says so.
# New inputs go to BUILD_DIR/fuzz-corpus/TARGET, emptied first; with MERGE=1 the
# interesting ones are then merged into fuzz/corpus/TARGET, which every test run
# replays. A crash's input is kept in BUILD_DIR/fuzz-crashes/TARGET and the script fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
runs=$2
shift 2
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] ||
  targets=(key_decoder number_line number_text command_line illuminant_file inside_lines dialogue dialogue_cie
           table_rows plot_picture mode_arguments)
seed=${SEED:-1}

fixed_addresses=()
if setarch "$(uname -m)" -R true 2>/dev/null; then
  fixed_addresses=(setarch "$(uname -m)" -R)
else
  echo "setarch -R is not available here: addresses are random, and the runs not repeatable" >&2
fi

failed=0
for given in "${targets[@]}"; do
  target=${given%%=*}
  target_runs=$runs
  [[ $given == *=* ]] && target_runs=${given#*=}
  new="$build/fuzz-corpus/$target"
  crashes="$build/fuzz-crashes/$target"
  rm -rf "$new"
  mkdir -p "$new" "$crashes"
  log="$build/fuzz-$target.log"
  events="$build/fuzz-$target.events"
  echo "== $target: $target_runs runs, seed $seed"
  if "${fixed_addresses[@]}" "$build/fuzz/fuzz_$target" -seed="$seed" -runs="$target_runs" -reload=0 \
      -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -dict="$here/dictionaries/$target.dict" \
      -artifact_prefix="$crashes/" "$new" "$here/corpus/$target" >"$log" 2>&1; then
    status=0
  else
    status=1
  fi
  # The log without what the clock and the allocator decide: speeds, memory, and the
  # "pulse" lines libFuzzer prints only once two seconds have passed.
  sed -E -e 's/ exec\/s: [0-9]+//; s/ rss: [0-9]+Mb//' -e '/^#[0-9]+[[:space:]]+pulse /d' \
      -e '/^stat::(average_exec_per_sec|peak_rss_mb)/d; /^Done [0-9]+ runs in /d; /^INFO: Running with entropic/d' \
      -e '/^INFO: Loaded [0-9]+ modules/d; /^INFO: -max_len is not provided/d' "$log" >"$events"
  if [[ $status == 0 ]]; then
    grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 || true
    grep -E 'stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb' "$log" || true
    echo "events: $(sha256sum <"$events" | cut -c1-16)"
  else
    echo "$target: the fuzzer stopped on a finding (seed $seed); its input is in $crashes" >&2
    tail -40 "$log" >&2
    failed=1
  fi
  if [[ ${MERGE:-0} == 1 ]]; then
    "$build/fuzz/fuzz_$target" -merge=1 "$here/corpus/$target" "$new" >/dev/null 2>&1
  fi
done
exit $failed
