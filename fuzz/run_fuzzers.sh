#!/usr/bin/env bash
# Runs each fuzz target for a bounded time, from its saved corpus and with its
# dictionary, and prints its executions and coverage.
#   fuzz/run_fuzzers.sh BUILD_DIR SECONDS [TARGET...]
# BUILD_DIR is a build made with -DOPTCOLOUR_FUZZ=ON (clang). Every run starts from the
# saved corpus alone with the fixed seed SEED (default 1), so the same sources give the
# same inputs in the same order: a finding belongs to the change that made it
# reachable, and SEED=N repeats a run. A different SEED explores elsewhere.
# New inputs go to BUILD_DIR/fuzz-corpus/TARGET, emptied first; with MERGE=1 the
# interesting ones are then merged into fuzz/corpus/TARGET, which every test run
# replays. A crash's input is kept in BUILD_DIR/fuzz-crashes/TARGET and the script fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seconds=$2
shift 2
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(key_decoder number_line number_text command_line illuminant_file inside_lines dialogue dialogue_cie)
seed=${SEED:-1}

failed=0
for target in "${targets[@]}"; do
  new="$build/fuzz-corpus/$target"
  crashes="$build/fuzz-crashes/$target"
  rm -rf "$new"
  mkdir -p "$new" "$crashes"
  log="$build/fuzz-$target.log"
  echo "== $target: $seconds s, seed $seed"
  if "$build/fuzz/fuzz_$target" -seed="$seed" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -dict="$here/dictionaries/$target.dict" \
      -artifact_prefix="$crashes/" "$new" "$here/corpus/$target" >"$log" 2>&1; then
    grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 || true
    grep -E 'stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb' "$log" || true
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
