#!/usr/bin/env bash
# Fails when an include runs upward: every folder of the program may use only
# the folders on the floors below its own (docs/ARCHITECTURE.md).
set -euo pipefail
cd "$(dirname "$0")/.."
declare -A floor=([formula]=1 [platform]=1 [state]=2 [graphics]=3 [shell]=4 [analysis]=5 [graphfiles]=6 [app]=7)
status=0
for dir in "${!floor[@]}"; do
  while IFS=: read -r file _ line; do
    used=$(sed -E 's/^[[:space:]]*#include[[:space:]]+"([^/"]+)\/.*/\1/' <<<"$line")
    [ "$used" = "$dir" ] && continue
    [ -n "${floor[$used]+set}" ] || continue
    if [ "${floor[$used]}" -ge "${floor[$dir]}" ]; then
      echo "$file includes $used, which is not below $dir"
      status=1
    fi
  done < <(grep -rn --include='*.h' --include='*.cpp' -E '^[[:space:]]*#include[[:space:]]+"[^/"]+/' "$dir")
done
exit $status
