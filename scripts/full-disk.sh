#!/usr/bin/env bash
# Runs the failing-write tests on a real file system: mounts a 1 MiB tmpfs
# (needs root), lets the full-disk test fill it and try every kind of write
# on it, then remounts it read-only (which stops root as well) and tries them
# again. Build the tests first (scripts/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
tests=build/release/tests/dorkat_core_tests
mnt=$(mktemp -d /tmp/dorkat-full-disk.XXXXXX)
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO mount -t tmpfs -o size=1m,mode=1777 tmpfs "$mnt"
trap '$SUDO umount "$mnt"; rmdir "$mnt"' EXIT
DORKAT_FULL_DISK_DIR="$mnt" "$tests" --gtest_filter='FullDisk.*'
$SUDO mount -o remount,ro "$mnt"
DORKAT_READ_ONLY_DIR="$mnt" "$tests" --gtest_filter='ReadOnlyDisk.*'
