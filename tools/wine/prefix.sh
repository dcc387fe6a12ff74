#!/usr/bin/env bash
# Prints the path of the prepared Wine prefix template, making it first when needed.
# The template holds prefix/ (a 64-bit prefix: 1024x768 virtual desktop for every process,
# Wine's own fonts linked, Japanese font substitutes) and home/ (a private HOME with a null
# sound device). tools/wine/run.sh copies it fresh for every run.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"

cache=${ORV_WINE_CACHE:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/orvandel}
key=$( { cat "$here/prefix.sh" "$here/common.sh" "$here/prefix.reg.txt"; "$orv_wine" --version; } | sha1sum | cut -c1-12)
template="$cache/wine-template-$key"
if [ -f "$template/ready" ]; then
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
orv_start_display

echo "prefix.sh: making the Wine prefix template (once)" >&2
wineboot -i >/dev/null 2>&1
wineserver -w
ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"

# The .reg file goes in as UTF-16 so that the Japanese font names pass intact whatever
# the locale.
{ printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE < "$here/prefix.reg.txt"; } > "$staging/prefix.reg"
"$orv_wine" regedit /S "$(winepath -w "$staging/prefix.reg")" >/dev/null 2>&1
wineserver -w
rm -f "$staging/prefix.reg"
orv_stop_display
trap - EXIT

mv "$staging" "$template"
touch "$template/ready"
# Older templates are no longer used.
find "$cache" -maxdepth 1 -name 'wine-template-*' ! -path "$template" -exec rm -rf {} + 2>/dev/null || true
echo "$template"
