#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers and runs
# every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORVAN_SANITIZE=ON -DTORVAN_BENCH=ON
cmake --build build-test
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-test --output-on-failure -j "$(nproc)"

# A short run of every fuzzing harness, so that a reader that now crashes,
# hangs or leaks on some input is caught where the change is made.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTORVAN_FUZZ=ON -DTORVAN_TESTS=OFF
cmake --build build-fuzz --target fuzzers
bash scripts/fuzz.sh build-fuzz -runs=20000
