#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
cmake --preset release -S "$root"
cmake --build "$root/build/release"
cd "$root/build/release"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j 2
