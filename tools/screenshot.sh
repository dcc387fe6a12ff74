#!/usr/bin/env bash
# screenshot.sh FILE.png: a picture of Wine's desktop while tools/run.sh runs. On the
# private Xvfb that is the whole screen; on your own X display it is the virtual desktop's
# window. Needs imagemagick's `import` (tools/setup.sh installs it).
set -euo pipefail
state=${ORV_RUN_HOME:-${XDG_DATA_HOME:-${HOME:-/tmp}/.local/share}/orvandel}

[ $# -eq 1 ] || { echo "usage: tools/screenshot.sh FILE.png" >&2; exit 2; }
[ -f "$state/display" ] || { echo "screenshot.sh: tools/run.sh is not running" >&2; exit 1; }
display=$(sed -n 1p "$state/display")
kind=$(sed -n 2p "$state/display")
command -v import >/dev/null || { echo "screenshot.sh: imagemagick's import is missing; run tools/setup.sh" >&2; exit 1; }

window=root
if [ "$kind" != xvfb ]; then
  # Wine names its virtual desktop's window after the desktop ("Default").
  window=$(DISPLAY=$display xwininfo -root -tree 2>/dev/null |
    sed -n 's/^ *\(0x[0-9a-f]*\) "Default - Wine desktop".*/\1/p' | head -n 1)
  [ -n "$window" ] || window=root
fi
import -display "$display" -window "$window" "$1"
echo "screenshot.sh: $1 ($(identify -format '%wx%h' "$1" 2>/dev/null || echo '?'))"
