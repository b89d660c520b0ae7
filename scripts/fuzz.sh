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
  [graph_file]=""
  [editor_text]="$fixtures/*.dat $fixtures/*.fcn"
  [file_name]=""
)
declare -A dicts=(
  [data_file]=data_file
  [plot_data_file]=data_file
  [function_file]=function_file
  [formula]=formula
  [number_picture]=number_picture
  [graph_file]=graph_file
  [editor_text]=editor_text
  [file_name]=file_name
)

findings="$build/fuzz-findings"
mkdir -p "$findings"

# The executions a harness's log reports: its closing count, or the last
# progress line of a run that stopped.
executions() {
  { grep -o '^#[0-9]*' "$1" | tr -d '#'; grep -o '^Done [0-9]*' "$1" | tr -d 'Done '; } | tail -n 1
}

# A timeout only counts when its input is slow on its own too: on a busy
# machine a quick input can be held up past the second.
timeouts_reproduce() {
  local name=$1 input
  for input in "$findings/$name"-timeout-*; do
    "$build/fuzz/${name}_fuzzer" "$input" -timeout=1 > /dev/null 2>&1 || return 0
    rm "$input"
  done
  return 1
}

run_one() {
  local name=$1
  local corpus="$build/fuzz-corpus/$name"
  local log="$build/fuzz-$name.log"
  mkdir -p "$corpus"
  # shellcheck disable=SC2086
  for seed in ${seeds[$name]} fuzz/corpus/$name/*; do
    [ -f "$seed" ] && cp "$seed" "$corpus/"
  done
  if ! "$build/fuzz/${name}_fuzzer" "$corpus" -dict="fuzz/dict/${dicts[$name]}.dict" \
    -timeout=1 -rss_limit_mb=2048 -malloc_limit_mb=512 -max_len=4096 \
    -artifact_prefix="$findings/$name-" "${options[@]}" > "$log" 2>&1; then
    if compgen -G "$findings/$name-[!t]*" > /dev/null || timeouts_reproduce "$name"; then
      echo "$name: FAILED (see $log)"
      return 1
    fi
    echo "$name: stopped by a timeout that its input does not repeat alone"
  fi
  echo "$name: $(executions "$log") executions"
}

status=0
pids=()
names=(data_file plot_data_file function_file formula number_picture graph_file editor_text file_name)
for ((i = 0; i < ${#names[@]}; i += 2)); do
  pids=()
  for name in "${names[@]:i:2}"; do
    run_one "$name" & pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
done
exit $status
