# Shared by the Wine scripts: the Wine tools, the environment of a private prefix, and an
# X display that is checked before anything runs on it.

# The Wine tools, always through the 64-bit loader and the 64-bit wineserver. The
# /usr/bin/wine wrapper (and wineboot, winepath, regedit behind it) prefers the 32-bit
# loader whenever wine32 is installed, and on a machine that cannot execute 32-bit code
# that loader fails. The 64-bit loader starts 64-bit programs itself and hands a 32-bit
# program to the 32-bit loader, so it is right on every machine.
if [ -x /usr/lib/wine/wine64 ]; then orv_wine=/usr/lib/wine/wine64; else orv_wine=wine64; fi
if [ -x /usr/lib/wine/wineserver64 ]; then orv_wineserver=/usr/lib/wine/wineserver64; else orv_wineserver=wineserver; fi
# Wine's own programs go through the same loader: "$orv_wine" wineboot|winepath|regedit.
orv_wine32_loader=/usr/lib/wine/wine

# orv_wine_environment DIR: use DIR/prefix as the Wine prefix and DIR/home as HOME.
orv_wine_environment() {
  export WINEPREFIX="$1/prefix" HOME="$1/home" WINEARCH=win64
  # Wine's error messages only (a process that cannot make a window, a crash): they are what
  # explains a failed run; its fixme and trace lines stay off.
  export WINEDEBUG=${WINEDEBUG:--all,err+all}
  export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
  export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
  unset XDG_RUNTIME_DIR
}

# orv_can_run_32bit: true when 32-bit x86 code executes here. With wine32 installed its
# loader is asked directly; otherwise a minimal i386 program (exit(0) through int 0x80)
# is tried once. Many kernels are built without 32-bit support ("Exec format error").
orv_can_run_32bit() {
  if [ -x "$orv_wine32_loader" ]; then
    "$orv_wine32_loader" --version >/dev/null 2>&1
    return
  fi
  local probe rc
  probe=$(mktemp "${TMPDIR:-/tmp}/orv-i386.XXXXXX") || return 1
  {
    # ELF header: 32-bit, little-endian, executable, i386, entry 0x08048054, one segment.
    printf '\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00'
    printf '\x02\x00\x03\x00\x01\x00\x00\x00\x54\x80\x04\x08\x34\x00\x00\x00\x00\x00\x00\x00'
    printf '\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x00\x00\x00\x00\x00\x00'
    # The one segment: the whole file (93 bytes) at 0x08048000, readable and executable.
    printf '\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08'
    printf '\x5d\x00\x00\x00\x5d\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00'
    # mov eax, 1 (exit); xor ebx, ebx (status 0); int 0x80
    printf '\xb8\x01\x00\x00\x00\x31\xdb\xcd\x80'
  } > "$probe"
  chmod +x "$probe"
  "$probe" >/dev/null 2>&1
  rc=$?
  rm -f "$probe"
  return $rc
}

# orv_pe_is_32bit FILE: true when FILE is a 32-bit (i386) Windows program.
orv_pe_is_32bit() {
  local header
  header=$(od -An -tu4 -j60 -N4 "$1" 2>/dev/null | tr -d ' ') || return 1
  [ -n "$header" ] && [ "$(od -An -tx2 -j$((header + 4)) -N2 "$1" | tr -d ' ')" = 014c ]
}

# orv_start_display: uses ORV_DISPLAY when given, otherwise starts a private Xvfb (of the
# size ORV_SCREEN names, 1024x768 unless it does) and sets DISPLAY. With ORV_MONITORS=2 the
# display is instead a Xephyr of two 1024x768 heads side by side (Xinerama) inside a
# private Xvfb of 2100x800, which Wine sees as two monitors, (0,0)-(1024,768) and
# (1024,0)-(2048,768). Either way the display must answer, or the function prints one line
# saying why and returns 1 (nothing may run on a display that is not there).
# orv_stop_display ends the servers it started (by their own pids).
orv_xvfb_pid=""
orv_xephyr_pid=""
orv_start_display() {
  if [ -n "${ORV_DISPLAY:-}" ]; then
    export DISPLAY="$ORV_DISPLAY"
    orv_display_answers || { echo "${0##*/}: the X display $DISPLAY (ORV_DISPLAY) does not answer" >&2; return 1; }
    return 0
  fi
  local monitors size
  monitors=$(orv_monitor_count) || return 1
  size=$(orv_screen_size) || return 1
  [ "$monitors" = 1 ] || size=2100x800
  orv_start_x_server orv_xvfb_pid Xvfb -screen 0 "${size}x24" || return 1
  [ "$monitors" = 2 ] || return 0
  orv_start_x_server orv_xephyr_pid Xephyr +xinerama -screen 1024x768 -screen 1024x768 || return 1
}

# orv_start_x_server PIDVAR SERVER ARGS...: starts an X server (on the display DISPLAY
# names, for a nested one), keeps its pid in PIDVAR and points DISPLAY at it once it
# answers; otherwise one line with the server's own reason, everything started ended, 1.
orv_start_x_server() {
  local pidvar=$1 server=$2 fifo log n=""
  shift 2
  fifo=$(mktemp -u "${TMPDIR:-/tmp}/orv-xvfb.XXXXXX")
  log=$(mktemp "${TMPDIR:-/tmp}/orv-xvfb-log.XXXXXX")
  mkfifo "$fifo"
  # The server writes its display number to fd 7 once it accepts clients.
  "$server" -displayfd 7 "$@" -nolisten tcp -noreset 7>"$fifo" >"$log" 2>&1 &
  printf -v "$pidvar" '%s' $!
  read -r -t 30 n < "$fifo"
  rm -f "$fifo"
  if [[ "$n" =~ ^[0-9]+$ ]]; then
    export DISPLAY=":$n"
    if orv_display_answers; then
      rm -f "$log"
      return 0
    fi
  fi
  local why
  # The server's last words say why (its "(EE)" markers left out).
  why=$(sed 's/(EE)//g; s/^[[:space:]]*//; s/[[:space:]]*$//' "$log" 2>/dev/null | grep '[[:alpha:]]' | tail -n 1)
  [ -n "$why" ] || why="no display number within 30 s"
  rm -f "$log"
  orv_stop_display
  unset DISPLAY
  echo "${0##*/}: $server did not start, so nothing can run under Wine: $why" >&2
  return 1
}
orv_display_answers() {
  timeout 10 xdpyinfo >/dev/null 2>&1
}
orv_stop_display() {
  local pid
  for pid in "$orv_xephyr_pid" "$orv_xvfb_pid"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  orv_xephyr_pid=""
  orv_xvfb_pid=""
}

# orv_reg_set FILE KEY NAME VALUE: sets one value in a Wine registry file (user.reg or
# system.reg) of a prefix that no wineserver has open. KEY is written as in the file
# (backslashes doubled, e.g. 'Control Panel\\Desktop'), VALUE as the file holds it
# ('dword:000000c0' or '"2048x1536"'). The value is replaced where the key has it, added
# under the key's line otherwise, and the key is added at the end when the file has none.
orv_reg_set() {
  local file=$1 key=$2 name=$3 value=$4 tmp
  tmp=$(mktemp "$file.XXXXXX") || return 1
  # Through the environment: awk -v would take the backslashes as escapes.
  ORV_REG_KEY="[$key]" ORV_REG_NAME="\"$name\"" ORV_REG_VALUE="$value" awk '
    BEGIN { key = ENVIRON["ORV_REG_KEY"]; name = ENVIRON["ORV_REG_NAME"]; value = ENVIRON["ORV_REG_VALUE"] }
    function flush() { if (inkey && !done) { print name "=" value; done = 1 } }
    /^\[/ {
      if (inkey) flush()
      inkey = (index($0, key " ") == 1 || $0 == key)
      print; next
    }
    inkey && index($0, name "=") == 1 { print name "=" value; done = 1; next }
    inkey && /^$/ { flush(); print; next }
    { print }
    END {
      if (inkey) flush()
      if (!done) { print ""; print key; print name "=" value }
    }' "$file" > "$tmp" && mv "$tmp" "$file"
}

# orv_reg_unset FILE KEY NAME: removes one value from a Wine registry file (as orv_reg_set).
orv_reg_unset() {
  local file=$1 key=$2 name=$3 tmp
  tmp=$(mktemp "$file.XXXXXX") || return 1
  ORV_REG_KEY="[$key]" ORV_REG_NAME="\"$name\"" awk '
    BEGIN { key = ENVIRON["ORV_REG_KEY"]; name = ENVIRON["ORV_REG_NAME"] }
    /^\[/ { inkey = (index($0, key " ") == 1 || $0 == key); print; next }
    inkey && index($0, name "=") == 1 { next }
    { print }' "$file" > "$tmp" && mv "$tmp" "$file"
}

# orv_monitor_count: 1 or 2 from ORV_MONITORS (default 1); anything else is refused.
orv_monitor_count() {
  local n=${ORV_MONITORS:-1}
  if [ "$n" != 1 ] && [ "$n" != 2 ]; then
    echo "${0##*/}: ORV_MONITORS must be 1 or 2 (not \"$n\")" >&2
    return 1
  fi
  echo "$n"
}

# orv_screen_size: the screen size of a run, "WxH" from ORV_SCREEN (default 1024x768);
# anything else is refused with one line.
orv_screen_size() {
  local size=${ORV_SCREEN:-1024x768}
  if [[ ! "$size" =~ ^[1-9][0-9]{2,4}x[1-9][0-9]{2,4}$ ]]; then
    echo "${0##*/}: ORV_SCREEN must be <width>x<height> in pixels, such as 2048x1536 (not \"$size\")" >&2
    return 1
  fi
  echo "$size"
}

# orv_apply_display_settings PREFIX: writes ORV_DPI and ORV_SCREEN into the registry of a
# prefix copy before Wine starts on it. ORV_DPI (pixels per inch, 96 = 100 %) goes where
# Wine reads the system DPI (HKCU Control Panel\Desktop, the current hardware profile's
# Software\Fonts) and where its font engine reads it (HKCU Software\Wine\Fonts); the
# virtual desktop takes the screen size. With ORV_MONITORS=2 there is no virtual desktop
# (it would be one monitor): Wine's windows are the X display's own, unmanaged (there is no
# window manager, so Wine runs the move/size loop itself), and the monitors come from
# Xinerama rather than XRandR (which would report Xephyr's one output).
orv_apply_display_settings() {
  local prefix=$1 size dpi hex monitors
  size=$(orv_screen_size) || return 1
  monitors=$(orv_monitor_count) || return 1
  if [ -n "${ORV_DPI:-}" ]; then
    dpi=$ORV_DPI
    if [[ ! "$dpi" =~ ^[0-9]+$ ]] || [ "$dpi" -lt 48 ] || [ "$dpi" -gt 480 ]; then
      echo "${0##*/}: ORV_DPI must be pixels per inch from 48 to 480, such as 144 (not \"$dpi\")" >&2
      return 1
    fi
    hex=$(printf 'dword:%08x' "$dpi")
    orv_reg_set "$prefix/user.reg" 'Control Panel\\Desktop' LogPixels "$hex" &&
      orv_reg_set "$prefix/user.reg" 'Software\\Wine\\Fonts' LogPixels "$hex" &&
      orv_reg_set "$prefix/system.reg" 'System\\CurrentControlSet\\Hardware Profiles\\Current\\Software\\Fonts' LogPixels "$hex" ||
      return 1
  fi
  if [ "$monitors" = 2 ]; then
    orv_reg_unset "$prefix/user.reg" 'Software\\Wine\\Explorer' Desktop &&
      orv_reg_set "$prefix/user.reg" 'Software\\Wine\\X11 Driver' UseXRandR '"N"' &&
      orv_reg_set "$prefix/user.reg" 'Software\\Wine\\X11 Driver' Managed '"N"'
    return
  fi
  orv_reg_set "$prefix/user.reg" 'Software\\Wine\\Explorer\\Desktops' Default "\"$size\""
}
