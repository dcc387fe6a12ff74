# Shared by the Wine scripts: the environment of a private prefix, and an X display.

# orv_wine_environment DIR: use DIR/prefix as the Wine prefix and DIR/home as HOME.
orv_wine_environment() {
  export WINEPREFIX="$1/prefix" HOME="$1/home" WINEARCH=win64
  export WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
  export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
  unset XDG_RUNTIME_DIR
}

# orv_start_display: uses ORV_DISPLAY when given, otherwise starts a private Xvfb and sets
# DISPLAY; orv_stop_display ends that Xvfb (by its own pid).
orv_xvfb_pid=""
orv_start_display() {
  if [ -n "${ORV_DISPLAY:-}" ]; then
    export DISPLAY="$ORV_DISPLAY"
    return
  fi
  local fifo
  fifo=$(mktemp -u /tmp/orv-xvfb.XXXXXX)
  mkfifo "$fifo"
  Xvfb -displayfd 7 -screen 0 1024x768x24 -nolisten tcp -noreset 7>"$fifo" >/dev/null 2>&1 &
  orv_xvfb_pid=$!
  local n
  read -r n < "$fifo"
  rm -f "$fifo"
  export DISPLAY=":$n"
}
orv_stop_display() {
  if [ -n "$orv_xvfb_pid" ]; then
    kill "$orv_xvfb_pid" 2>/dev/null || true
    wait "$orv_xvfb_pid" 2>/dev/null || true
    orv_xvfb_pid=""
  fi
}

# The 64-bit loader itself: the /usr/bin/wine wrapper would only add a note about the
# missing 32-bit loader, which cannot run on these machines anyway.
if [ -x /usr/lib/wine/wine64 ]; then orv_wine=/usr/lib/wine/wine64; else orv_wine=wine; fi
