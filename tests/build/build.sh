#!/usr/bin/env bash
# Builds the small program in this folder, whose data bin2db writes, as a
# user's build does: with Make (the Makefile) or with CMake and Ninja
# (CMakeLists.txt and bin2db_add_data from cmake/). The program links and
# prints the data; a second build with nothing touched runs nothing; a
# changed input regenerates only its own source; an input touched but not
# changed runs bin2db, whose untouched source rebuilds nothing after it;
# the depfiles list the inputs. docs/bin2db.md shows these two files: its
# blocks must be their text.
# Usage: build.sh BIN2DB make|cmake
set -euo pipefail
bin2db=$(realpath "$1") tool=$2
here=$(realpath "$(dirname "$0")")
root=$(realpath "$here/../..")
work=$(mktemp -d "${TMPDIR:-/tmp}/orvant-build-XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() { echo "FAILED: $tool: $*" >&2; exit 1; }

# The document's blocks hold the files as they are here.
for file in Makefile CMakeLists.txt; do
  python3 - "$root/docs/bin2db.md" "$here/$file" <<'EOF' || fail "docs/bin2db.md does not show tests/build/$file as it is"
import sys
readme, file = (open(p, encoding="utf-8").read() for p in sys.argv[1:3])
sys.exit(0 if ("\n" + file) in readme else 1)
EOF
done

cp "$here/Makefile" "$here/CMakeLists.txt" "$here/main.c" "$work/"
# bin2db and the module are copied too, so that every file the build
# depends on, but the system's, lies in the folder whose times the test
# sets.
mkdir "$work/tools"
cp "$bin2db" "$work/tools/bin2db"
cp "$root/cmake/Bin2db.cmake" "$root/cmake/Bin2dbConfig.cmake" "$work/tools/"
bin2db=$work/tools/bin2db
cd "$work"
printf '\001\002\003' > font.bin
printf '\245\132' > music.bin

# The build, and where it builds.
case $tool in
  make)
    build() { make --no-print-directory BIN2DB="$bin2db" "$@"; }
    out=.
    up_to_date() { make -q BIN2DB="$bin2db"; }
    ;;
  cmake)
    # The module from the source tree, as find_package finds it there.
    cmake -S . -B out -G Ninja -DBin2db_DIR="$work/tools" -DBIN2DB_EXECUTABLE="$bin2db" > cmake.log ||
      { cat cmake.log; fail "CMake did not configure"; }
    build() { cmake --build out "$@"; }
    out=out
    up_to_date() { [ "$(ninja -C out -n | grep -c 'bin2db\|Building\|Linking')" -eq 0 ]; }
    ;;
  *) fail "no such build" ;;
esac
mtime() { stat -c %.9Y "$1"; }
# A change is made a second later than the newest file of the build, so
# that it is newer than anything built whatever the steps of the clock,
# and no test waits; the times of the other files, which Ninja keeps in its
# log, stay as they are.
change() {  # change FILE
  local newest
  newest=$(find . -printf '%T@\n' | sort -n | tail -n 1)
  touch -h -d "@$((${newest%.*} + 2))" "$1"
}

build > build.log 2>&1 || { cat build.log; fail "the first build failed"; }
[ "$("$out/app")" = "$(printf 'font: 01 02 03\nmusic: A5 5A')" ] || fail "the program printed: $("$out/app")"
up_to_date || fail "a second build would run again with nothing touched"
# The depfiles name each source's input.
grep -q 'font\.s:.*font\.bin' "$out/font.s.d" "$out/font.d" 2> /dev/null || fail "no depfile lists font.bin"

# A changed input: its source is written again, the other one is not.
font_s=$(mtime "$out/font.s") music_s=$(mtime "$out/music.s")
printf '\004\005' > font.bin
change font.bin
build > build.log 2>&1 || { cat build.log; fail "the build after a change failed"; }
[ "$("$out/app")" = "$(printf 'font: 04 05\nmusic: A5 5A')" ] || fail "after a change, the program printed: $("$out/app")"
[ "$(mtime "$out/font.s")" != "$font_s" ] || fail "font.s was not written again"
[ "$(mtime "$out/music.s")" = "$music_s" ] || fail "music.s was written again"

# An input touched but not changed: bin2db runs and leaves its source as it
# was, and nothing after it is rebuilt (Ninja's restat; Make compares the
# source's time with the object's).
app=$(mtime "$out/app") music_s=$(mtime "$out/music.s")
change music.bin
build > build.log 2>&1 || { cat build.log; fail "the build after a touch failed"; }
[ "$(mtime "$out/music.s")" = "$music_s" ] || fail "touched music.bin wrote music.s again"
[ "$(mtime "$out/app")" = "$app" ] || { cat build.log; fail "touched music.bin linked the program again"; }
echo "ok: $tool builds bin2db's data, and rebuilds only what changed"
