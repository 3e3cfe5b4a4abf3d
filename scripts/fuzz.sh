#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UndefinedBehavior-
# Sanitizer, libFuzzer) in build/fuzz and runs each for SECONDS (default 60)
# on one core, starting from its seed corpus in fuzz/corpus/<target>.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
# New inputs go to build/fuzz/work/<target>, crashes to build/fuzz/crashes/<target>.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/install-deps.sh clang libclang-rt-14-dev
cmake --preset fuzz -S . >/dev/null
cmake --build build/fuzz
secs=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/targets/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
status=0
for t in "${targets[@]}"; do
  mkdir -p "build/fuzz/work/$t" "build/fuzz/crashes/$t" "build/fuzz/logs/$t"
  ( cd "build/fuzz/logs/$t" &&
    "$root/build/fuzz/fuzz/fuzz_$t" -max_total_time="$secs" -jobs=1 -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$root/build/fuzz/crashes/$t/" "$root/build/fuzz/work/$t" "$root/fuzz/corpus/$t" \
      >run.log 2>&1 ) || status=1
  runs=$(grep -h 'stat::number_of_executed_units' "build/fuzz/logs/$t/fuzz-0.log" | tail -1 | awk '{print $2}')
  echo "$t: ${runs:-?} executions$(ls "build/fuzz/crashes/$t" | sed 's/^/, kept: /' | tr '\n' ' ')"
done
exit $status
