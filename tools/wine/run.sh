#!/usr/bin/env bash
# run.sh PROGRAM.exe [ARGS...]: runs a Windows program of the win64 edition under Wine in
# a fresh copy of the prepared prefix, on its own Xvfb unless ORV_DISPLAY names a display,
# and returns the program's exit code. The prefix, wineserver and Xvfb end with the run.
# ORV_KEEP_PREFIX=1 keeps the prefix copy (its path is printed) for a look afterwards.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"

[ $# -ge 1 ] || { echo "usage: run.sh PROGRAM.exe [ARGS...]" >&2; exit 2; }
template=$("$here/prefix.sh") || exit 1
work=$(mktemp -d /tmp/orv-wine.XXXXXX)
# The prefix is 700 MB of system DLLs that nobody writes: hard links make the copy
# instant. What Wine does write (the registry files, the user profile, HOME) is copied.
cp -al "$template/prefix" "$work/prefix"
for f in "$work"/prefix/*.reg "$work"/prefix/.update-timestamp; do
  [ -e "$f" ] && cp --remove-destination "$template/prefix/${f##*/}" "$f"
done
rm -rf "$work/prefix/drive_c/users"
cp -a "$template/prefix/drive_c/users" "$work/prefix/drive_c/"
cp -a "$template/home" "$work/"
orv_wine_environment "$work"

cleanup() {
  wineserver -k >/dev/null 2>&1
  orv_stop_display
  if [ "${ORV_KEEP_PREFIX:-}" = 1 ]; then echo "run.sh: prefix kept in $work" >&2; else rm -rf "$work"; fi
}
trap cleanup EXIT
orv_start_display

timeout --kill-after=10 "${ORV_WINE_TIMEOUT:-900}" "$orv_wine" "$@"
rc=$?
[ $rc -ne 124 ] || echo "run.sh: $1 timed out" >&2
exit $rc
