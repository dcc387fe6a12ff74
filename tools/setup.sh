#!/usr/bin/env bash
# Installs everything the builds and the tests need on a Debian 12 machine. It only adds:
# nothing that is already installed is removed or changed. Idempotent: when every package
# is already there it only checks and returns.
# Where this machine can execute 32-bit code, the 32-bit Wine loader (wine32:i386) is
# added too, so that the 32-bit edition's tests run; ORV_WINE32=0 leaves it out.
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wine/common.sh"

packages=(
  cmake ninja-build g++ clang
  g++-mingw-w64-x86-64 g++-mingw-w64-i686 binutils-mingw-w64-x86-64 binutils-mingw-w64-i686
  wine wine64 xvfb xserver-xephyr xauth x11-utils imagemagick fonts-wine fonts-ipafont-gothic fonts-ipafont-mincho locales
  googletest libgtest-dev libbenchmark-dev
  libre2-dev libpcre2-dev  # bench/pattern only: peers the caption-pattern engine is timed against
  valgrind                 # instruction counts of the pattern engine (tools/measure.sh)
)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done

sudo=""
[ "$(id -u)" = 0 ] || sudo="sudo"

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The 32-bit loader is decided at run time: our scripts call Wine's 64-bit loader
# directly, so a wine32 that cannot run here does no harm, and one that can runs the
# 32-bit edition's tests.
if [ "${ORV_WINE32:-1}" != 0 ] && ! installed wine32:i386 && orv_can_run_32bit; then
  echo "setup: 32-bit programs run here: installing wine32:i386 for the 32-bit edition's tests"
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends wine32:i386 >/dev/null
fi

# Wine runs with a Japanese locale so that the ANSI code page is 932.
if ! locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; then
  echo "setup: generating ja_JP.UTF-8"
  $sudo sed -i 's/^# *\(ja_JP.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen || echo 'ja_JP.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
fi
echo "setup: ready"
