#!/usr/bin/env bash
# Builds the 64-bit edition when needed and starts the resident (Orvan.exe) under Wine.
#   tools/run.sh           start it and wait; Ctrl+C (or tools/run.sh --stop) ends it
#   tools/run.sh --cfg     start the settings program (OrvanCfg.exe) instead
#   tools/run.sh --stop    ask the running resident to close ("/CLOSE"), then end Wine
# On an X display ($DISPLAY) Wine's 1024x768 virtual desktop opens as a window there;
# without one a private Xvfb is started. Either way `tools/screenshot.sh shot.png` takes a
# picture of the desktop while the programs run.
# The prefix lives in ~/.local/share/orvandel and keeps the settings between runs.
# ORV_DPI=<dpi> and ORV_SCREEN=<W>x<H> set the scale and the screen size, as for tests.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/wine/common.sh"
build=${ORV_BUILD_DIR:-$root/build}
state=${ORV_RUN_HOME:-${XDG_DATA_HOME:-${HOME:-/tmp}/.local/share}/orvandel}
bin="$build/win64/bin"

prepare_prefix() {
  if [ ! -d "$state/prefix" ]; then
    local template
    template=$("$root/tools/wine/prefix.sh") || exit 1
    mkdir -p "$state"
    cp -a "$template/prefix" "$template/home" "$state/"
  fi
  orv_wine_environment "$state"
}

case "${1:-}" in
  --stop)
    prepare_prefix
    [ -f "$state/display" ] && export DISPLAY=$(head -n 1 "$state/display")
    "$orv_wine" "$bin/Orvan.exe" /CLOSE
    # The resident and the configurator end, then Wine; whatever is left after 15 s goes.
    timeout 15 "$orv_wineserver" -w || "$orv_wineserver" -k 2>/dev/null
    exit 0 ;;
  --cfg) program=OrvanCfg.exe ;;
  "") program=Orvan.exe ;;
  *) echo "usage: tools/run.sh [--cfg|--stop]" >&2; exit 2 ;;
esac

"$root/tools/setup.sh"
# Through ccache, as tools/test.sh builds (its cache in the user's cache folder).
export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}
launcher=${CMAKE_CXX_COMPILER_LAUNCHER-ccache}
cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_C_COMPILER_LAUNCHER="$launcher" -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" >/dev/null
cmake --build "$build" --target edition-win64 || exit 1
prepare_prefix
# The scale and screen size of this run (see docs/building.md): 96 and 1024x768 unless
# ORV_DPI and ORV_SCREEN say otherwise.
ORV_DPI=${ORV_DPI:-96} orv_apply_display_settings "$state/prefix" || exit 1

if [ -n "${DISPLAY:-}" ]; then
  export ORV_DISPLAY="$DISPLAY"
fi
orv_start_display || exit 1
# For --stop and tools/screenshot.sh: the display, and whether it is our own Xvfb.
printf '%s\n%s\n' "$DISPLAY" "${orv_xvfb_pid:+xvfb}" > "$state/display"
[ -n "$orv_xvfb_pid" ] && echo "run.sh: no X display given; Wine runs on Xvfb $DISPLAY"

stop() {
  "$orv_wine" "$bin/Orvan.exe" /CLOSE >/dev/null 2>&1
  timeout 15 "$orv_wineserver" -w || "$orv_wineserver" -k >/dev/null 2>&1
  orv_stop_display
  rm -f "$state/display"
}
trap stop INT TERM
echo "run.sh: starting $program (screenshot: tools/screenshot.sh FILE.png; stop with Ctrl+C or tools/run.sh --stop)"
"$orv_wine" "$bin/$program" &
wait $!
"$orv_wineserver" -w
orv_stop_display
rm -f "$state/display"
