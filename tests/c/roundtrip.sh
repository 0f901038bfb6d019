#!/usr/bin/env bash
# Compiles bin2db's c lines with a real compiler and requires exactly the
# input bytes back from a program that writes the arrays: without a label,
# the lines between the braces of an initializer; with one, a header that
# two files include. Every base, letter case, offset comment and several
# line lengths, on random bytes (00 and FF among them), a few bytes and an
# empty input, at -Wall -Wextra -pedantic with warnings as errors. bin2db -r
# reads every file back.
#
# The forms of one standard go to the compiler together, one array each,
# as one program of each kind: starting the compiler once a form took most
# of the test's time. A program that fails is built again a form at a time,
# to name the form that fails.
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

# The programs of the forms FORM...: inside.$suffix holds each form's lines
# between the braces of an initializer, with a 0 of our own so that an
# empty input still makes one, and writes all but that 0 to inside-K.bin;
# main.$suffix and other.$suffix include each form's header, and main
# writes its array to main-K.bin.
put='static int put(const char *name, const unsigned char *data, size_t size) {
    FILE *file = fopen(name, "wb");
    int written = file != NULL && fwrite(data, 1, size, file) == size;
    return file != NULL && fclose(file) == 0 && written ? 0 : 1;
}'
programs() {  # programs FORM...
  local k
  {
    echo '#include <stdio.h>'
    for k in "$@"; do
      printf 'static const unsigned char data%s[] = {\n#include "lines%s.inc"\n    0};\n' "$k" "$k"
    done
    echo "$put"
    echo 'int main(void) {'
    echo '    int failed = 0;'
    for k in "$@"; do
      printf '    failed |= put("inside-%s.bin", data%s, sizeof data%s - 1);\n' "$k" "$k" "$k"
    done
    echo '    return failed;'
    echo '}'
  } > inside.$suffix
  {
    echo '#include <stdio.h>'
    for k in "$@"; do printf '#include "data%s.h"\n' "$k"; done
    echo 'int other(void);'
    echo "$put"
    echo 'int main(void) {'
    echo '    int failed = other();'
    for k in "$@"; do
      printf '    failed |= put("main-%s.bin", data%s, data%s_size);\n' "$k" "$k" "$k"
    done
    echo '    return failed;'
    echo '}'
  } > main.$suffix
  {
    for k in "$@"; do printf '#include "data%s.h"\n' "$k"; done
    echo 'int other(void) { return 0; }'
  } > other.$suffix
}

# Builds and runs the programs of the forms FORM... with STANDARD; true
# when each form's arrays hold its input's bytes.
check() {  # check STANDARD FORM...
  local standard=$1 k
  shift
  programs "$@"
  rm -f inside main ./*-*.bin
  "$compiler" -std="$standard" "${flags[@]}" -o inside inside.$suffix && ./inside &&
    "$compiler" -std="$standard" "${flags[@]}" -o main main.$suffix other.$suffix && ./main || return 1
  for k in "$@"; do
    cmp -s "inside-$k.bin" "${input[k]}.bin" && cmp -s "main-$k.bin" "${input[k]}.bin" || return 1
  done
}

{ printf '\000\377'; head -c 998 /dev/urandom; } > random.bin
printf 'MZ\220' > tiny.bin
: > empty.bin
input=() what=() forms=()
for file in random tiny empty; do
  for base in hex hex-lower dec; do
    case $base in
      hex-lower) options=(--base hex --lower) ;;
      *) options=(--base "$base") ;;
    esac
    for offsets in "" --offsets; do
      for n in 1 7 16 255; do
        k=$((${#forms[@]} + 1))
        args=(--syntax c -n "$n" "${options[@]}" ${offsets:+"$offsets"})
        "$bin2db" "${args[@]}" "$file.bin" > "lines$k.inc"
        "$bin2db" "${args[@]}" --label "data$k" "$file.bin" > "data$k.h"
        if ! "$bin2db" -r --syntax c "lines$k.inc" | cmp -s - "$file.bin" ||
          ! "$bin2db" -r "data$k.h" 2> /dev/null | cmp -s - "$file.bin"; then
          echo "FAILED: bin2db -r on bin2db ${args[*]}, on $file input"
          exit 1
        fi
        input[k]=$file what[k]="bin2db ${args[*]} on $file input"
        forms+=("$k")
      done
    done
  done
done
for standard in $standards; do
  if ! check "$standard" "${forms[@]}" > build.log 2>&1; then
    for k in "${forms[@]}"; do
      if ! check "$standard" "$k"; then
        echo "FAILED: $compiler -std=$standard with ${what[k]}"
        head -n 5 "lines$k.inc"
        exit 1
      fi
    done
    echo "FAILED: $compiler -std=$standard with ${#forms[@]} forms in one program, though each alone gives its bytes"
    cat build.log
    exit 1
  fi
done
echo "$compiler: ${#forms[@]} forms compiled both ways in each of $standards, and read back into their bytes"
