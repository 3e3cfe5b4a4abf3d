#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. Arguments are
# passed on (e.g. --dir DIR); without --dir the data directory is the
# current directory.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
cmake --preset release -S "$root" >/dev/null
cmake --build "$root/build/release" --target dorkat
exec "$root/build/release/dorkat" "$@"
