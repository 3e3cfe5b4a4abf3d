#!/usr/bin/env bash
# Runs the full-disk test on a real, full file system: mounts a 1 MiB tmpfs
# (needs root), lets the test fill it and try every kind of file replacement
# and an append on it, then unmounts. Build the tests first (scripts/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
tests=build/release/tests/dorkat_core_tests
mnt=$(mktemp -d /tmp/dorkat-full-disk.XXXXXX)
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO mount -t tmpfs -o size=1m,mode=1777 tmpfs "$mnt"
trap '$SUDO umount "$mnt"; rmdir "$mnt"' EXIT
DORKAT_FULL_DISK_DIR="$mnt" "$tests" --gtest_filter='FullDisk.*'
