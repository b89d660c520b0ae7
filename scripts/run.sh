#!/usr/bin/env bash
# Installs what is missing, builds Torvan and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVAN_TESTS=OFF
cmake --build build --target torvan
exec ./build/torvan "$@"
