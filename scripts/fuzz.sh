#!/usr/bin/env bash
# Runs every libFuzzer harness of a fuzz build, two at a time, each from
# its seeds (the test fixtures and the inputs kept under fuzz/corpus) with
# its dictionary. The options after the build folder go to every harness:
#   scripts/fuzz.sh build-fuzz -runs=20000          (the short run of CI)
#   scripts/fuzz.sh build-fuzz -max_total_time=600  (a long run)
# A harness that finds a fault leaves the input in the build folder's
# fuzz-findings/ and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/fuzz.sh BUILD_DIR [libFuzzer options]}
shift
options=("$@")

fixtures=tests/analysis/data
declare -A seeds=(
  [data_file]="$fixtures/*.dat"
  [plot_data_file]="$fixtures/*.dat"
  [function_file]="$fixtures/*.fcn"
  [formula]=""
  [number_picture]=""
)
declare -A dicts=(
  [data_file]=data_file
  [plot_data_file]=data_file
  [function_file]=function_file
  [formula]=formula
  [number_picture]=number_picture
)

findings="$build/fuzz-findings"
mkdir -p "$findings"

run_one() {
  local name=$1
  local corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  # shellcheck disable=SC2086
  for seed in ${seeds[$name]} fuzz/corpus/$name/*; do
    [ -f "$seed" ] && cp "$seed" "$corpus/"
  done
  "$build/fuzz/${name}_fuzzer" "$corpus" -dict="fuzz/dict/${dicts[$name]}.dict" \
    -timeout=1 -rss_limit_mb=2048 -malloc_limit_mb=512 -max_len=4096 \
    -artifact_prefix="$findings/$name-" -print_final_stats=1 "${options[@]}" \
    > "$build/fuzz-$name.log" 2>&1 || { echo "$name: FAILED (see $build/fuzz-$name.log)"; return 1; }
  echo "$name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz-$name.log" | grep -o '[0-9]*$') executions"
}

status=0
pids=()
names=(data_file plot_data_file function_file formula number_picture)
for ((i = 0; i < ${#names[@]}; i += 2)); do
  pids=()
  for name in "${names[@]:i:2}"; do
    run_one "$name" & pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
done
exit $status
