#!/usr/bin/env bash
# Builds every edition (native, win64, win32, fuzz) and runs every test: the native unit
# tests, the Windows-side tests under Wine, the fuzz runs and a short run of each benchmark.
# Installs what it needs first. Extra arguments go to ctest (e.g. -R store, -L wine).
# Each phase's wall time is printed at its end (docs/measurements.md, "Build and test times").
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ORV_BUILD_DIR:-$root/build}

phase_start=$SECONDS
phase() {
  echo "test.sh: $1 took $((SECONDS - phase_start)) s"
  phase_start=$SECONDS
}

"$root/tools/setup.sh"
phase "setup"
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build"
phase "configure and build"
# The Wine tests need an X display: check once that Xvfb starts and answers, so that a
# broken one gives one clear line here instead of a failure in every Wine test.
source "$root/tools/wine/common.sh"
orv_start_display || exit 1
orv_stop_display
"$root/tools/wine/prefix.sh" >/dev/null   # made once, before tests run in parallel
phase "display check and Wine prefix"
cd "$build"
status=0
started=$(mktemp)
ctest --output-on-failure -j "${ORV_TEST_JOBS:-2}" "$@" || status=$?
# The Wine tests drive real windows with injected input through Wine and an X server,
# whose timing moves with the machine's load. When the only failures are Wine tests, they
# run once more, one at a time; a fault that stays fails again, and every test that passed
# only on its second run is named (set ORV_NO_RERUN=1 to see the first result alone). More
# than five failures say that something is broken, not slow: they are not run again.
failed_log=Testing/Temporary/LastTestsFailed.log
if [ "$status" -ne 0 ] && [ -z "${ORV_NO_RERUN:-}" ] && [ "$failed_log" -nt "$started" ] &&
   [ "$(wc -l < "$failed_log")" -le 5 ] &&
   ! cut -d: -f2- "$failed_log" | grep -qv '^wine\(32\|64\)\.'; then
  rerun=$(cut -d: -f2- "$failed_log" | tr '\n' ' ')
  echo "test.sh: failed once, run again alone: $rerun"
  if ctest --output-on-failure --rerun-failed; then
    status=0
    echo "test.sh: passed only on their second run: $rerun"
  fi
fi
rm -f "$started"
phase "tests"
exit $status
