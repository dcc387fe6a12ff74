#!/usr/bin/env bash
# RunPackageTest.sh ZIP PackageTest.exe: unzips the package into a new empty folder and runs
# the test program under Wine with ORV_PACKAGE_DIR naming that folder.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
zip=$1 exe=$2
[ -f "$zip" ] || { echo "RunPackageTest.sh: no package $zip (tools/package.sh makes it)" >&2; exit 1; }
folder=$(mktemp -d "${TMPDIR:-/tmp}/orv-unzipped.XXXXXX")
trap 'rm -rf "$folder"' EXIT
(cd "$folder" && cmake -E tar xf "$zip") || exit 1
ORV_PACKAGE_DIR=$folder "$here/../../../tools/wine/run.sh" "$exe"
