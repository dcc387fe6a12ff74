#!/usr/bin/env bash
# package.sh: makes one zip per edition from the built editions (tools/test.sh or
# `cmake --build build` first):
#   dist/Orvandel-3.12-win64.zip  Orvan.exe, OrvMan31.dll, OrvanCfg.exe, the help document,
#                                 the read-me, and the hook host OrvHost32.exe with its
#                                 OrvMan32.dll from the 32-bit build
#   dist/Orvandel-3.12-win32.zip  the three files of the 32-bit edition, help and read-me
# The read-me is tools/package/ReadMe-<edition>.txt, turned into code page 932 with CRLF
# line ends. ORV_BUILD_DIR and ORV_DIST_DIR override build/ and dist/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ORV_BUILD_DIR:-$root/build}
dist=${ORV_DIST_DIR:-$root/dist}
version=3.12

# edition, then "folder:file" pairs of what the package holds.
package() {
  local edition=$1; shift
  local stage zip="$dist/Orvandel-$version-$edition.zip"
  stage=$(mktemp -d "${TMPDIR:-/tmp}/orv-package.XXXXXX")
  local names=()
  for item in "$@"; do
    local from=${item%%:*} name=${item#*:}
    if [ ! -f "$build/$from/$name" ]; then
      echo "package.sh: $build/$from/$name is missing (build both editions first)" >&2
      rm -rf "$stage"; return 1
    fi
    cp "$build/$from/$name" "$stage/$name"
    names+=("$name")
  done
  sed 's/$/\r/' "$root/tools/package/ReadMe-$edition.txt" | iconv -f UTF-8 -t CP932 > "$stage/ReadMe.txt"
  names+=(ReadMe.txt)
  mkdir -p "$dist"
  rm -f "$zip"
  (cd "$stage" && cmake -E tar cf "$zip" --format=zip "${names[@]}")
  rm -rf "$stage"
  echo "package.sh: $zip (${names[*]})"
}

package win64 win64/bin:Orvan.exe win64/bin:OrvMan31.dll win64/bin:OrvanCfg.exe win64/bin:Orvan.help.txt \
  win32/bin:OrvHost32.exe win32/bin:OrvMan32.dll
package win32 win32/bin:Orvan.exe win32/bin:OrvMan31.dll win32/bin:OrvanCfg.exe win32/bin:Orvan.help.txt
