#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# and any further ones named as arguments.
# Runs apt-get only when something is missing, so repeated calls are quick.
set -euo pipefail
pkgs=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev
      libgtest-dev libgmock-dev libbenchmark-dev
      fonts-liberation fontconfig xvfb xauth ccache python3
      desktop-file-utils appstream librsvg2-bin
      clang-format pkg-config libfontconfig-dev)
pkgs+=("$@")  # extra packages a caller needs (the package script)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
