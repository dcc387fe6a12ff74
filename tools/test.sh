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
# Objects are kept between runs by ccache, in the user's cache folder (CCACHE_DIR names
# another); the launcher reaches every edition's sub-build (cmake/OrvEditions.cmake).
export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}
launcher=${CMAKE_CXX_COMPILER_LAUNCHER-ccache}
cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_C_COMPILER_LAUNCHER="$launcher" -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" >/dev/null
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
# A Wine test program whose cases failed runs those cases once more at once, beside the
# other tests (tools/wine/run.sh); one that crashed or timed out is not run again.
# ORV_NO_RERUN=1 shows the first result alone.
[ -n "${ORV_NO_RERUN:-}" ] || export ORV_RERUN_FAILED_CASES=1
ctest --output-on-failure -j "${ORV_TEST_JOBS:-2}" "$@" || status=$?
# Every case that passed only on its second run is named, so that it gets looked at.
grep -h '^run.sh: passed only on their second run:' Testing/Temporary/LastTest*.log 2>/dev/null |
  sed 's/^run.sh:/test.sh:/' | tr -d '\r' || true
phase "tests"
exit $status
