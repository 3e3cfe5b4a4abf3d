#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UndefinedBehavior-
# Sanitizer, libFuzzer) in build/fuzz and runs each on one core, at the
# lowest priority, starting from its seed corpus in fuzz/corpus/<target>.
# Usage: scripts/fuzz.sh [--runs N] [SECONDS] [TARGET...]
#        scripts/fuzz.sh --figures
# SECONDS (default 60) caps each run; with --runs a run also ends after N
# executions (SECONDS 0: no time cap). New inputs go to build/fuzz/work/<target>,
# crashes to build/fuzz/crashes/<target>, each run's log to
# build/fuzz/logs/<target>/<time>.log. --figures sums the executions of the
# kept logs per target; after a fix, remove that target's logs so that the
# figure counts from the fix.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

figures() {
  set +e +o pipefail
  printf '%-24s %14s %5s  %s\n' target executions runs crashes
  for f in fuzz/targets/*.cpp; do
    t=$(basename "$f" .cpp)
    sum=0 n=0
    for log in build/fuzz/logs/"$t"/*.log; do
      [ -e "$log" ] || continue
      # The final count, or the last progress line of a run cut short.
      runs=$(grep -h 'stat::number_of_executed_units' "$log" | tail -1 | awk '{print $2}')
      [ -n "$runs" ] || runs=$(grep -ohE '^#[0-9]+' "$log" | tail -1 | tr -d '#')
      sum=$((sum + ${runs:-0})) n=$((n + 1))
    done
    crashes=$(ls build/fuzz/crashes/"$t" 2>/dev/null | tr '\n' ' ')
    printf '%-24s %14d %5d  %s\n' "$t" "$sum" "$n" "${crashes:--}"
  done
}
if [ "${1:-}" = --figures ]; then figures; exit 0; fi

runs=0
if [ "${1:-}" = --runs ]; then runs=$2; shift 2; fi
bash scripts/install-deps.sh clang libclang-rt-14-dev
cmake --preset fuzz -S . >/dev/null
nice -n 19 cmake --build build/fuzz
secs=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/targets/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
status=0
for t in "${targets[@]}"; do
  mkdir -p "build/fuzz/work/$t" "build/fuzz/crashes/$t" "build/fuzz/logs/$t"
  log="build/fuzz/logs/$t/$(date +%Y%m%d-%H%M%S).log"
  # A session of its own whose scheduling group is the lowest priority too:
  # with group scheduling, nice alone yields only within the caller's session.
  setsid -w nice -n 19 sh -c 'echo 19 >/proc/self/autogroup 2>/dev/null; exec "$@"' fuzz \
    "$root/build/fuzz/fuzz/fuzz_$t" -max_total_time="$secs" -runs="$((runs > 0 ? runs : -1))" -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$root/build/fuzz/crashes/$t/" \
    "$root/build/fuzz/work/$t" "$root/fuzz/corpus/$t" >"$log" 2>&1 || status=1
  done_runs=$(grep -h 'stat::number_of_executed_units' "$log" | tail -1 | awk '{print $2}')
  echo "$t: ${done_runs:-?} executions$(ls "build/fuzz/crashes/$t" | sed 's/^/, kept: /' | tr '\n' ' ')"
done
exit $status
