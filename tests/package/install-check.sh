#!/usr/bin/env bash
# Installs the Debian package with apt-get, as a user would, from a folder
# away from the build tree; checks that the programs, the menu entry, the
# icon, the man page, the completions and the CMake module are in place and
# work; removes the package and checks that nothing of it is left.
# Usage: install-check.sh PACKAGE.deb   (as root, or with sudo)
set -euo pipefail
deb=$(realpath "$1")
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
failures=0 checks=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1; shift
  checks=$((checks + 1))
  if "$@" > /dev/null 2>&1; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

cd "$(mktemp -d "${TMPDIR:-/tmp}/orvant-install-XXXXXX")"
# Another program may hold dpkg's lock for a while (a desktop's updates).
apt_get() { DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=1800 "$@"; }
apt_get install -y -qq "$deb" > apt.log
files=$(dpkg -L orvant | while read -r f; do [ -f "$f" ] && echo "$f"; done)

check "orvant is on the PATH" test "$(command -v orvant)" = /usr/bin/orvant
check "bin2db is on the PATH" test "$(command -v bin2db)" = /usr/bin/bin2db
check "bin2db converts" test "$(printf 'MZ' | bin2db)" = "$(printf '\t\tdb\t $4D, $5A')"
check "bin2db reads its lines back" test "$(printf 'MZ' | bin2db | bin2db -r)" = "MZ"
check "bin2db names its version" sh -c 'bin2db --version | grep -q "Orvant konverter"'
check "man bin2db works" man -w bin2db
check "man orvant works" man -w orvant
check "the menu entry names the program and its icon" \
  grep -qx "Icon=hu.orvant.Konverter" /usr/share/applications/hu.orvant.Konverter.desktop
check "the icon is in the hicolor theme" test -f /usr/share/icons/hicolor/scalable/apps/hu.orvant.Konverter.svg
check "the small icon is there too" test -f /usr/share/icons/hicolor/16x16/apps/hu.orvant.Konverter.png
check "the AppStream metadata is installed" test -f /usr/share/metainfo/hu.orvant.Konverter.metainfo.xml
check "bash completes bin2db" bash -c 'source /usr/share/bash-completion/completions/bin2db && complete -p bin2db'
# A project of its own finds the CMake module where the package put it,
# and builds a program of a file's data.
mkdir -p project
printf 'MZ\220' > project/data.bin
cat > project/CMakeLists.txt <<'CMAKE'
cmake_minimum_required(VERSION 3.20)
project(installed_data C)
find_package(Bin2db REQUIRED)
add_executable(app main.c)
bin2db_add_data(TARGET app SYNTAX c EXPORT HEADER data.h FILES data.bin)
CMAKE
cat > project/main.c <<'C'
#include <stdio.h>
#include "data.h"
int main(void) {
    for (size_t i = 0; i < data_bin_size; ++i)
        printf("%02X", data_bin[i]);
    printf("\n");
    return 0;
}
C
check "find_package(Bin2db) builds a program of a file's data" sh -c '
  cmake -S project -B project/out > project.log 2>&1 && cmake --build project/out >> project.log 2>&1 &&
  test "$(project/out/app)" = 4D5A90'

# The window is shown, and the program ends on SIGTERM as asked.
check "the window starts and closes" xvfb-run -a sh -c '
  orvant & pid=$!
  shown() { xdotool search --onlyvisible --name "^Orvant konverter\$" > /dev/null 2>&1; }
  for _ in $(seq 600); do shown && break; sleep 0.1; done
  shown || { kill $pid; exit 1; }
  kill $pid; wait $pid; [ $? -eq 143 ]'

apt_get remove -y -qq orvant >> apt.log
left=0
for f in $files; do [ -e "$f" ] && { echo "left behind: $f"; left=1; }; done
check "removing leaves no file behind" test "$left" -eq 0
check "the package is gone" sh -c '! dpkg -s orvant 2>/dev/null | grep -q "^Status: install ok"'

echo "package: $((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
