#!/usr/bin/env bash
# Prints the path of the prepared Wine prefix template, making it first when needed.
# The template holds prefix/ (a 64-bit prefix: 1024x768 virtual desktop for every process,
# Wine's own fonts linked, Japanese font substitutes) and home/ (a private HOME with a null
# sound device). tools/wine/run.sh copies it fresh for every run.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"

cache=${ORV_WINE_CACHE:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/orvandel}
# A new template when the scripts or Wine change, or when the 32-bit loader comes or goes
# (a prefix made with it also holds the 32-bit system files).
if orv_can_run_32bit; then with32=wine32; else with32=; fi
key=$( { cat "$here/prefix.sh" "$here/common.sh" "$here/prefix.reg.txt"; "$orv_wine" --version; echo "$with32"; } | sha1sum | cut -c1-12)
template="$cache/wine-template-$key"
if [ -f "$template/ready" ]; then
  touch "$template/ready"   # in use: see the clean-up below
  echo "$template"
  exit 0
fi

mkdir -p "$cache"
lock="$cache/template.lock"
exec 9>"$lock"
flock 9
if [ -f "$template/ready" ]; then echo "$template"; exit 0; fi

staging=$(mktemp -d "$cache/staging.XXXXXX")
trap 'orv_stop_display; rm -rf "$staging"' EXIT
orv_wine_environment "$staging"
mkdir -p "$HOME"
printf 'pcm.!default { type null }\nctl.!default { type null }\n' > "$HOME/.asoundrc"
orv_start_display || exit 1

echo "prefix.sh: making the Wine prefix template (once)" >&2
"$orv_wine" wineboot -i >/dev/null 2>&1
"$orv_wineserver" -w
ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"

# The .reg file goes in as UTF-16 so that the Japanese font names pass intact whatever
# the locale.
{ printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE < "$here/prefix.reg.txt"; } > "$staging/prefix.reg"
"$orv_wine" regedit /S "$("$orv_wine" winepath -w "$staging/prefix.reg")" >/dev/null 2>&1
"$orv_wineserver" -w
rm -f "$staging/prefix.reg"
orv_stop_display
trap - EXIT

mv "$staging" "$template"
touch "$template/ready"
# Templates nobody asked for in a week go. Another checkout of the project may still use
# an older one (its scripts differ), so a template in use is never removed.
find "$cache" -maxdepth 2 -path "$cache/wine-template-*/ready" -mtime +7 -printf '%h\0' 2>/dev/null |
  xargs -0 -r rm -rf
echo "$template"
