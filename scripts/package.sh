#!/usr/bin/env bash
# Optional: builds the Debian package of the program from the release build
# and checks it with lintian. The package lands in build/release; install it
# with `sudo apt install ./build/release/dorkat_1.22-1_amd64.deb`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh" dpkg-dev file lintian
cmake --preset release -S "$root" >/dev/null
cmake --build "$root/build/release" --target dorkat dorkat_install_files
cd "$root/build/release"
rm -f dorkat_*.deb
cpack -G DEB >/dev/null
deb=$(ls "$PWD"/dorkat_*.deb)
# Errors fail the script; warnings and notes are shown.
lintian --fail-on error "$deb"
echo "$deb"
