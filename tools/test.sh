#!/usr/bin/env bash
# Builds every edition (native, win64, win32, fuzz) and runs every test: the native unit
# tests, the Windows-side tests under Wine, the fuzz runs and a short run of each benchmark.
# Installs what it needs first. Extra arguments go to ctest (e.g. -R store, -L wine).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ORV_BUILD_DIR:-$root/build}

"$root/tools/setup.sh"
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build"
# The Wine tests need an X display: check once that Xvfb starts and answers, so that a
# broken one gives one clear line here instead of a failure in every Wine test.
source "$root/tools/wine/common.sh"
orv_start_display || exit 1
orv_stop_display
"$root/tools/wine/prefix.sh" >/dev/null   # made once, before tests run in parallel
cd "$build"
ctest --output-on-failure -j "${ORV_TEST_JOBS:-2}" "$@"
