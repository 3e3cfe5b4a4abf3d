#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and
# runs every test; then builds again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test under them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${DORKAT_JOBS:-2}
bash "$root/scripts/install-deps.sh"
# The layers run one way: no include reaches up, no loop between folders.
python3 "$root/scripts/layers.py" "$root/src"
# Every C++ file is laid out as .clang-format says.
bash "$root/scripts/format-check.sh"

cmake --preset release -S "$root" -DDORKAT_WERROR=ON
cmake --build "$root/build/release" -j "$jobs"
(cd "$root/build/release" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

# Any sanitizer finding fails the test it happens in. Leaks are not
# checked: the Qt platform plugins keep allocations until exit.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cmake --preset asan -S "$root" -DDORKAT_BENCH=OFF
cmake --build "$root/build/asan" -j "$jobs"
(cd "$root/build/asan" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
