#!/usr/bin/env bash
# Runs the measurements whose figures docs/measurements.md records (after tools/test.sh
# has built everything): the pattern and lookup benchmarks (native), the hook's own cost,
# applying entries and group following, the settings program's start against Wine's own
# programs, the desktop viewer's refresh, the resident's memory and the design preview's
# repaint (all under Wine).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ORV_BUILD_DIR:-$root/build}
[ -x "$build/win64/tests/HookCost.exe" ] || { echo "measure.sh: run tools/test.sh first" >&2; exit 2; }

echo "== caption patterns against RE2, PCRE2 with its JIT and std::regex, interleaved"
"$build/bench/pattern/pattern_bench" --benchmark_min_time=0.05 --benchmark_repetitions=9 \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
echo "== caption patterns: instructions per match (callgrind)"
cases="$(grep -o '{"[a-z_]*", "' "$root/bench/pattern/Cases.h" | cut -d'"' -f2) pathological_matching"
for c in $cases; do
  line="$c"
  for e in ours re2 pcre2_jit; do
    out=$(mktemp)
    matches=$(valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out" \
      "$build/bench/pattern/pattern_instructions" "$e" "$c" 2>/dev/null | sed 's/.*matches=\([0-9]*\).*/\1/')
    total=$(awk '/^totals:/ {print $2}' "$out")
    rm -f "$out"
    line="$line $e=$((total / matches))"
  done
  echo "$line"
done
echo "== FindEntry, 1,000 entries in 32 groups, a window that fits nothing"
"$build/bench/lookup/lookup_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
echo "== hook cost: messages per second with our WH_CALLWNDPROC procedure against a pass-only one"
"$root/tools/wine/run.sh" "$build/win64/tests/HookCost.exe" 2 8
echo "== applying entries and following: automatic application, work per hook event, a follow run, reflect-all over 200 windows, the posted queue during a stalled style change"
"$root/tools/wine/run.sh" "$build/win64/tests/ReflectMeasure.exe"
echo "== settings program: from CreateProcess to its first visible window answering WM_NULL, against regedit and notepad (interleaved, 9 rounds)"
"$root/tools/wine/run.sh" "$build/win64/tests/StartupProbe.exe" 9 | grep -v '^round'
echo "== configurator: start-up to idle, Apply with 1,000 entries, memory"
"$root/tools/wine/run.sh" "$build/win64/tests/CfgMeasure.exe" 5
echo "== entry list: 1,000 entries listed after a click in the tree, sorted after a click on each column"
"$root/tools/wine/run.sh" "$build/win64/tests/EntryListMeasure.exe" 5
echo "== dragging: a drag step to the painted display; snap-all over 200 windows against bare calls"
"$root/tools/wine/run.sh" "$build/win64/tests/DragMeasure.exe"
echo "== desktop viewer: a refresh over 100 windows, and with one hung window"
"$root/tools/wine/run.sh" "$build/win64/tests/DesktopViewMeasure.exe"
echo "== resident memory against a minimal window program"
"$root/tools/wine/run.sh" "$build/win64/tests/ResidentMemory.exe"
echo "== design page: from a change of a design control to the preview having repainted"
"$root/tools/wine/run.sh" "$build/win64/tests/DesignPreviewMeasure.exe"

# The build's own figures take a clean clone and most of an hour on a shared machine: only
# when asked (ORV_MEASURE_BUILD=1). Without ccache, as on CI's clean machine.
if [ "${ORV_MEASURE_BUILD:-0}" = 1 ]; then
  echo "== tools/setup.sh on its own (packages present)"
  /usr/bin/time -f "setup.sh: %e s" "$root/tools/setup.sh"
  clone=$(mktemp -d)
  git clone -q -b "$(git -C "$root" rev-parse --abbrev-ref HEAD)" "$root" "$clone/src"
  (
    unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER
    export ORV_BUILD_DIR="$clone/src/build"
    echo "== tools/test.sh in a clean clone (empty build/, no ccache); each phase's time"
    /usr/bin/time -f "test.sh: %e s in all" "$clone/src/tools/test.sh" | grep -E '^test.sh:|tests passed|tests failed'
    echo "== one core file touched (core/pattern/WordFinder.cpp): the build again"
    touch "$clone/src/core/pattern/WordFinder.cpp"
    /usr/bin/time -f "rebuild: %e s" cmake --build "$ORV_BUILD_DIR" | grep -cE 'Building|Linking' | sed 's/^/rebuild steps: /'
  )
  rm -rf "$clone"
fi
