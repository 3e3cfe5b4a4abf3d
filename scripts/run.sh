#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. Arguments are
# passed on (e.g. --dir DIR); without --dir the data directory is the
# current directory.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
cmake --preset release -S "$root" >/dev/null
cmake --build "$root/build/release" --target dorkat
# The current directory is the data directory unless --dir is given (the
# installed program, started without --dir elsewhere, asks for one instead).
for arg in "$@"; do
  case "$arg" in --dir|--dir=*) exec "$root/build/release/dorkat" "$@" ;; esac
done
exec "$root/build/release/dorkat" --dir "$PWD" "$@"
