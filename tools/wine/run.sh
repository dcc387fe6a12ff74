#!/usr/bin/env bash
# run.sh PROGRAM.exe [ARGS...]: runs a Windows program (either edition) under Wine in a
# fresh copy of the prepared prefix, on its own Xvfb unless ORV_DISPLAY names a display,
# and returns the program's exit code. The prefix, wineserver and Xvfb end with the run.
# A 32-bit program on a machine that cannot run 32-bit code is not started: run.sh says
# so and returns 77 (ctest counts that as skipped). When the display does not answer it
# says so and returns 2. ORV_KEEP_PREFIX=1 keeps the prefix copy for a look afterwards.
# ORV_DPI=<dpi> runs it at that system scale (the copy's LogPixels; 96 = 100 %, 192 = 200 %)
# and ORV_SCREEN=<W>x<H> on a screen and virtual desktop of that size (1024x768 unless set).
# ORV_RERUN_FAILED_CASES=1 (tools/test.sh sets it) runs the failed cases of a GoogleTest
# program once more, see the end.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"

[ $# -ge 1 ] || { echo "usage: run.sh PROGRAM.exe [ARGS...]" >&2; exit 2; }
if [ -f "$1" ] && orv_pe_is_32bit "$1" && ! orv_can_run_32bit; then
  if [ -x "$orv_wine32_loader" ]; then why="32-bit code cannot execute on this machine"
  else why="the 32-bit Wine loader (wine32) is not installed"; fi
  echo "run.sh: ${1##*/} is a 32-bit program and $why: skipped" >&2
  exit 77
fi

template=$("$here/prefix.sh") || exit 1
work=""

# The prefix is 700 MB, nearly all of it program images (DLLs, EXEs, drivers, code page
# tables) that Wine only ever reads: those are hard-linked, which makes the copy take a
# fraction of a second. Everything else (the registry files, system.ini and win.ini, the
# user profile, inf and manifest files, HOME) is a real copy: Wine rewrites some of those
# in place, and through a hard link that would change the template itself.
copy_prefix() {
  cp -al "$template/prefix" "$work/prefix" || return 1
  (cd "$template/prefix" &&
    find . -type f ! \( -iname '*.dll' -o -iname '*.exe' -o -iname '*.drv' -o -iname '*.sys' \
      -o -iname '*.ocx' -o -iname '*.acm' -o -iname '*.cpl' -o -iname '*.tlb' -o -iname '*.ax' \
      -o -iname '*.ds' -o -iname '*.com' -o -iname '*.nls' -o -iname '*.msstyles' \) -print0 |
    xargs -0 -r cp -a --parents --remove-destination -t "$work/prefix") || return 1
  cp -a "$template/home" "$work/"
}

# Ends one run: its wineserver, its display and (unless kept) its prefix copy.
end_run() {
  [ -n "$work" ] || return 0
  "$orv_wineserver" -k >/dev/null 2>&1
  orv_stop_display
  if [ "${ORV_KEEP_PREFIX:-}" = 1 ]; then echo "run.sh: prefix kept in $work" >&2; else rm -rf "$work"; fi
  work=""
}
trap end_run EXIT

# One run on a fresh prefix copy and display; its standard output and error are also kept
# in $work/stdout and $work/stderr so that the caller can tell how it ended.
run_once() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/orv-wine.XXXXXX")
  copy_prefix || { echo "run.sh: could not copy the prefix template into $work" >&2; return 1; }
  orv_apply_display_settings "$work/prefix" || return 2
  orv_wine_environment "$work"
  orv_start_display || return 2
  local rc
  { timeout --kill-after=10 "${ORV_WINE_TIMEOUT:-900}" "$orv_wine" "$@" 2>&1 1>&3 3>&- |
      tee "$work/stderr" >&2; rc=${PIPESTATUS[0]}; } 3> >(tee "$work/stdout")
  wait $!  # the copy of standard output is complete
  [ $rc -ne 124 ] || echo "run.sh: $1 timed out" >&2
  return $rc
}

# Wine 8's X driver now and then asks the X server about one of its own windows that is
# already gone (BadWindow on X_ConfigureWindow or X_CreateWindow, most often while the
# machine is busy); Xlib then ends the whole process. That is a race inside Wine, not a
# result of the program: such a run is made once more, on a fresh prefix and display, and
# the second run's result stands.
run_once "$@"
rc=$?
if [ $rc -ne 0 ] && [ -n "$work" ] && grep -q '^X Error of failed request' "$work/stderr" 2>/dev/null; then
  echo "run.sh: Wine's X driver ended ${1##*/} on an X error (a race inside Wine); running it once more" >&2
  end_run
  run_once "$@"
  rc=$?
fi

# The Wine tests drive real windows with injected input through Wine and an X server, whose
# timing moves with the machine's load. When a GoogleTest program ended normally with
# failed cases (exit code 1 and no exception caught by GoogleTest: not a crash, not a
# time-out, which are never run again, since a hang that the bounds exist to prevent must
# not pass on a quiet second run), those cases
# alone run once more, right away, while the other tests of the run go on beside them. A
# fault that stays fails again; cases that pass only then are named on standard output,
# where tools/test.sh finds them. More than five failed cases say that something is
# broken, not slow: they are not run again.
if [ $rc -eq 1 ] && [ "${ORV_RERUN_FAILED_CASES:-}" = 1 ] && [ -n "$work" ] && [ -f "$work/stdout" ] &&
   ! grep -q 'exception.* thrown in' "$work/stdout"; then
  failed=$(sed -n 's/^\[  FAILED  \] \([A-Za-z0-9_/]*\.[A-Za-z0-9_/]*\).*/\1/p' "$work/stdout" | sort -u)
  count=$(printf '%s' "$failed" | grep -c .)
  if [ "$count" -ge 1 ] && [ "$count" -le 5 ]; then
    filter=$(printf '%s' "$failed" | paste -sd: -)
    echo "run.sh: failed once, run again: $filter"
    end_run
    run_once "$@" "--gtest_filter=$filter"
    rc=$?
    [ $rc -ne 0 ] || echo "run.sh: passed only on their second run: $filter"
  fi
fi
exit $rc
