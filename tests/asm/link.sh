#!/usr/bin/env bash
# Links the data that bin2db --export writes with code that another file
# holds, by a real toolchain, and runs it or reads the linked image back:
# three files (font-8x8.bin of 300 bytes, music.bin of one, empty.bin of
# none), each under its label, with NAME_end, NAME_size and a zero after
# it (--nul), aligned where the toolchain aligns sections.
# Usage: link.sh BIN2DB TOOLCHAIN   (TOOLCHAIN: a name in links.tsv)
set -euo pipefail
bin2db=$(realpath "$1") toolchain=$2
here=$(realpath "$(dirname "$0")")
# shellcheck source=tests/asm/table.sh
. "$here/table.sh"
table_row "$here/links.tsv" "$toolchain" > /dev/null || exit 2
work_folder link
cd "$work"

# The files: byte i of font-8x8.bin is 3 + 7 * i, as link/check.c expects.
python3 -c '
import sys
open("font-8x8.bin", "wb").write(bytes((3 + 7 * i) & 255 for i in range(300)))
open("music.bin", "wb").write(bytes([0xA5]))
open("empty.bin", "wb").write(b"")'
files=(font-8x8.bin music.bin empty.bin)

fail() { echo "FAILED: $toolchain: $*" >&2; exit 1; }

# gcc runs the checks on this machine, without position-independent code,
# where the assemblers' sizes are symbols of their own. A warning of the
# linker fails too: an object without the note of a stack that is not
# executable would make the program's stack executable.
run_check() {  # run_check OBJECT ALIGN [LINK-OPTION...]
  local object=$1 align=$2
  shift 2
  gcc -no-pie -Wl,--fatal-warnings "$@" -DALIGN="$align" -o check "$here/link/check.c" "$object"
  ./check || fail "the linked program found the data wrong"
}

# A big-endian target, linked by its own ld: the image's bytes and the
# symbols' values read back. --big-endian writes values of 2 bytes high
# byte first, so the section holds the files' bytes in order.
linked_image() {  # linked_image PREFIX
  local tools=$1
  "$bin2db" --syntax gas --export --align 4 --nul -w 2 --big-endian -o data.s "${files[@]}"
  printf '\t.data\n\t.4byte font_8x8_bin, font_8x8_bin_end, font_8x8_bin_size, music_bin_size, empty_bin_size\n' > ref.s
  "$tools-as" -o data.o data.s
  "$tools-as" -o ref.o ref.s
  "$tools-ld" -e 0 -o image data.o ref.o
  "$tools-nm" image > symbols
  value() { local hex; hex=$(awk -v name="$1" '$3 == name { print $1 }' symbols); echo $((16#$hex)); }
  local font end
  font=$(value font_8x8_bin) end=$(value font_8x8_bin_end)
  [ "$((end - font))" -eq 300 ] || fail "font_8x8_bin_end is $((end - font)) bytes past its label"
  [ "$(value font_8x8_bin_size)" -eq 300 ] || fail "font_8x8_bin_size is $(value font_8x8_bin_size)"
  [ "$(value music_bin_size)" -eq 1 ] || fail "music_bin_size is $(value music_bin_size)"
  [ "$(value empty_bin_size)" -eq 0 ] || fail "empty_bin_size is $(value empty_bin_size)"
  [ $((font % 4)) -eq 0 ] || fail "font_8x8_bin is at $font, not a multiple of 4"
  # The section's bytes: each file's, its zero, and the padding to the next
  # multiple of 4.
  "$tools-objcopy" -O binary -j .rodata image rodata.bin
  python3 - "$font" "$(value music_bin)" "$(value empty_bin)" <<'EOF'
import sys
font, music, empty = (int(a) for a in sys.argv[1:4])
data = open("rodata.bin", "rb").read()
assert data[0:301] == bytes((3 + 7 * i) & 255 for i in range(300)) + b"\0", "the font's bytes"
assert data[music - font:music - font + 2] == b"\xA5\0", "the music's bytes"
assert data[empty - font] == 0, "the empty file's zero"
EOF
  # The other object's words are the symbols' values, high byte first.
  "$tools-objcopy" -O binary -j .data image data.bin
  [ "$(od -An -tx1 -v data.bin | tr -d ' \n')" = \
    "$(printf '%08x%08x%08x%08x%08x' "$font" "$end" 300 1 0)" ] || fail "the references hold other values"
}

case $toolchain in
  gas-x86-64)
    "$bin2db" --syntax gas --export --align 16 --nul -o data.s "${files[@]}"
    as -o data.o data.s
    run_check data.o 16
    ;;
  gas-m68k)
    linked_image m68k-linux-gnu
    ;;
  gas-ppc)
    linked_image powerpc-linux-gnu
    ;;
  nasm)
    "$bin2db" --syntax nasm --export --align 16 --nul -o data.asm "${files[@]}"
    nasm -f elf64 -o data.o data.asm
    run_check data.o 16
    ;;
  ca65)
    # cc65's C sees the assembler's _font_8x8_bin as font_8x8_bin.
    "$bin2db" --syntax ca65 --export --prefix _ --nul -o data.s "${files[@]}"
    # A warning of ld65 (an export of another address size) fails too.
    # cl65 writes each object beside its source: the C file is copied here.
    cp "$here/link/check.c" check.c
    cl65 -t sim6502 -DALIGN=1 -o check.prg check.c data.s 2> cl65.log
    ! grep -i warning cl65.log || fail "ld65 warned"
    sim65 check.prg || fail "the program that sim65 ran found the data wrong"
    ;;
  sdcc)
    "$bin2db" --syntax sdcc --export --prefix _ --nul -o data.s "${files[@]}"
    sdasz80 -o data.rel data.s
    sdcc -mz80 -c -DALIGN=1 -DRESULT -o check.rel "$here/link/check.c"
    sdcc -mz80 -o check.ihx check.rel data.rel
    address=$(awk '$2 == "_result" { print $1 }' check.map)
    [ -n "$address" ] || fail "no _result in the linker's map"
    # Simulated, the program takes the same steps on every run.
    printf 'step 2000000\ndump rom 0x%s 0x%s\nquit\n' "$address" "$address" | sz80 check.ihx > sz80.log 2>&1 || true
    grep -qiE "^0x0*$(printf '%x' $((16#$address)))[[:space:]]+5a" sz80.log ||
      { cat sz80.log; fail "the Z80 program found the data wrong"; }
    ;;
  c-gcc | c-clang)
    cc=${toolchain#c-}
    "$bin2db" --syntax c --export --align 16 --nul --header data.h -o data.c "${files[@]}"
    for std in c11 c17; do
      "$cc" -std=$std -Wall -Wextra -pedantic -Werror -c -o data.o data.c
      "$cc" -std=$std -Wall -Wextra -pedantic -Werror -DALIGN=16 -DHEADER='"data.h"' -I. -o check "$here/link/check.c" data.o
      ./check || fail "$cc -std=$std: the program found the data wrong"
    done
    # The same two files as C++, with its compiler.
    cxx=${cc/gcc/g++}
    [ "$cxx" = clang ] && cxx=clang++
    for std in c++11 c++20; do
      "$cxx" -std=$std -x c++ -Wall -Wextra -pedantic -Werror -c -o data.o data.c
      "$cxx" -std=$std -x c++ -Wall -Wextra -pedantic -Werror -DALIGN=16 -DHEADER='"data.h"' -I. -c -o check.o \
        "$here/link/check.c"
      "$cxx" -o check check.o data.o
      ./check || fail "$cxx -std=$std: the program found the data wrong"
    done
    ;;
  c-mixed)
    # The data compiled as C, the code that reads it as C++, and the other
    # way round: extern "C" gives both sides the same names.
    "$bin2db" --syntax c --export --nul --header data.h -o data.c "${files[@]}"
    gcc -std=c11 -Wall -Wextra -pedantic -Werror -c -o data.o data.c
    g++ -std=c++17 -x c++ -Wall -Wextra -pedantic -Werror -DALIGN=1 -DHEADER='"data.h"' -I. -c -o check.o \
      "$here/link/check.c"
    g++ -o check check.o data.o
    ./check || fail "data in C, code in C++: the program found the data wrong"
    g++ -std=c++17 -x c++ -Wall -Wextra -pedantic -Werror -c -o data.o data.c
    gcc -std=c11 -Wall -Wextra -pedantic -Werror -DALIGN=1 -DHEADER='"data.h"' -I. -c -o check.o "$here/link/check.c"
    g++ -o check check.o data.o
    ./check || fail "data in C++, code in C: the program found the data wrong"
    ;;
  rgbds)
    "$bin2db" --syntax rgbds --export --align 16 --nul -o data.asm "${files[@]}"
    printf '\tSECTION "refs", ROM0[$0]\n\tdw font_8x8_bin, font_8x8_bin_end, font_8x8_bin_size\n' > ref.asm
    rgbasm -o data.o data.asm
    rgbasm -o ref.o ref.asm
    rgblink -o image.gb -n image.sym data.o ref.o
    symbol() { local hex; hex=$(awk -v name="$1" '$2 == name { split($1, a, ":"); print a[2] }' image.sym); echo $((16#$hex)); }
    font=$(symbol font_8x8_bin) end=$(symbol font_8x8_bin_end)
    [ "$((end - font))" -eq 300 ] && [ $((font % 16)) -eq 0 ] || fail "font_8x8_bin at $font, its end at $end"
    python3 - "$font" <<'EOF'
import sys
font = int(sys.argv[1])
image = open("image.gb", "rb").read()
assert image[font:font + 301] == bytes((3 + 7 * i) & 255 for i in range(300)) + b"\0", "the font's bytes"
refs = image[0:6]
assert refs[4:6] == (300).to_bytes(2, "little"), "font_8x8_bin_size"
EOF
    ;;
  masm)
    "$bin2db" --syntax masm --export --align 16 --nul -o data.asm "${files[@]}"
    # JWasm writes ELF for the test, where MASM's sources have no note of
    # the stack: the linker is told.
    jwasm -q -elf64 -Fo data.o data.asm
    run_check data.o 16 -Wl,-z,noexecstack
    ;;
  *)
    fail "no build for this toolchain"
    ;;
esac
echo "ok: $toolchain links bin2db --export's data"
