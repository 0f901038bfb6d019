#!/usr/bin/env bash
# Compiles bin2db's c lines with a real compiler and requires exactly the
# input bytes back from a program that writes the array: without a label,
# the lines between the braces of an initializer; with one, a header that
# two files include. Every base, letter case, offset comment and several
# line lengths, on random bytes (00 and FF among them), a few bytes and an
# empty input, at -Wall -Wextra -pedantic with warnings as errors. bin2db -r
# reads every file back.
# Usage: roundtrip.sh BIN2DB COMPILER   (gcc, g++, clang or clang++)
set -euo pipefail
bin2db=$1 compiler=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/orvant-c-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

case $compiler in
  *++) suffix=cpp standards="c++98 c++11 c++20" ;;
  *) suffix=c standards="c99 c11 c17" ;;
esac
flags=(-Wall -Wextra -pedantic -Werror)

# Without a label: the lines, then a 0 of our own so that an empty input
# still makes an initializer; the program writes all but that 0.
cat > inside.$suffix <<'END'
#include <stdio.h>
static const unsigned char data[] = {
#include "lines.inc"
    0};
int main(void) {
    return fwrite(data, 1, sizeof data - 1, stdout) == sizeof data - 1 ? 0 : 1;
}
END
# With a label: a header that a second file includes too.
cat > main.$suffix <<'END'
#include <stdio.h>
#include "data.h"
int other(void);
int main(void) {
    return fwrite(data, 1, data_size, stdout) == data_size && other() == 0 ? 0 : 1;
}
END
cat > other.$suffix <<'END'
#include "data.h"
int other(void) { return 0; }
END

{ printf '\000\377'; head -c 998 /dev/urandom; } > random.bin
printf 'MZ\220' > tiny.bin
: > empty.bin
runs=0
set -- $standards
for input in random tiny empty; do
  for base in hex hex-lower dec; do
    case $base in
      hex-lower) options=(--base hex --lower) ;;
      *) options=(--base "$base") ;;
    esac
    for offsets in "" --offsets; do
      for n in 1 7 16 255; do
        # The standards in turn, one a source.
        standard=$1; shift; set -- "$@" "$standard"
        args=(--syntax c -n "$n" "${options[@]}" ${offsets:+"$offsets"})
        "$bin2db" "${args[@]}" "$input.bin" > lines.inc
        "$bin2db" "${args[@]}" --label data "$input.bin" > data.h
        rm -f inside main
        if ! "$compiler" -std="$standard" "${flags[@]}" -o inside inside.$suffix ||
          ! ./inside > inside.bin || ! cmp -s inside.bin "$input.bin"; then
          echo "FAILED: $compiler -std=$standard with bin2db ${args[*]} between braces, on $input input"
          head -n 5 lines.inc
          exit 1
        fi
        if ! "$compiler" -std="$standard" "${flags[@]}" -o main main.$suffix other.$suffix ||
          ! ./main > main.bin || ! cmp -s main.bin "$input.bin"; then
          echo "FAILED: $compiler -std=$standard with bin2db ${args[*]} --label data, on $input input"
          head -n 5 data.h
          exit 1
        fi
        if ! "$bin2db" -r --syntax c lines.inc | cmp -s - "$input.bin" ||
          ! "$bin2db" -r data.h 2> /dev/null | cmp -s - "$input.bin"; then
          echo "FAILED: bin2db -r on bin2db ${args[*]}, on $input input"
          exit 1
        fi
        runs=$((runs + 1))
      done
    done
  done
done
echo "$compiler: $runs inputs compiled both ways ($standards) and read back into their bytes"
