#!/usr/bin/env bash
# Checks that every C++ file is laid out as .clang-format says; with --fix,
# lays them out so.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/dorkat-format.$$; then
  grep -E '^[^ ].*: (error|warning):' /tmp/dorkat-format.$$ | cut -d: -f1 | sort -u | sed 's/^/not formatted: /'
  rm -f /tmp/dorkat-format.$$
  echo "Run: bash scripts/format-check.sh --fix" >&2
  exit 1
fi
rm -f /tmp/dorkat-format.$$
