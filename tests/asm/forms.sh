#!/usr/bin/env bash
# Assembles a file of data forms (tests/asm/forms/NAME.s, or compiles
# NAME.c) with its real assembler or compiler and requires the bytes written
# out in forms.tsv; then requires the same bytes of bin2db -r, told whose
# file it is, or, for a row that says why it is refused, that refusal: the
# assembler's bytes show what a reading that took the form would have to
# give.
# Usage: forms.sh BIN2DB NAME   (NAME: a row of forms.tsv)
set -euo pipefail
bin2db=$1 name=$2
here=$(realpath "$(dirname "$0")")
# shellcheck source=tests/asm/table.sh
. "$here/table.sh"
work_folder forms

row=$(table_row "$here/forms.tsv" "$name") || exit 2
IFS=$'\t' read -r _ _ _ read before command bytes refused <<< "$row"
[ "$read" = - ] && read=''
cd "$work"
hex_of() { od -An -v -tx1 "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//' | tr a-f A-F; }
printf "$(printf '%s' "$bytes" | sed 's/\([0-9A-F][0-9A-F]\) */\\x\1/g')" > expected.bin

file=$(cd "$here/forms" && ls "$name".*)
src=source.${file##*.} out=made.bin
{ [ "$before" = - ] || printf '%b\n' "$before"; cat "$here/forms/$file"; } > "$src"
eval "$command"
if ! cmp -s expected.bin made.bin; then
  echo "FAILED: the assembler made other bytes of forms/$file than forms.tsv says:"
  echo "  expected: $bytes"
  echo "  made:     $(hex_of made.bin)"
  exit 1
fi
if [ -n "${refused:-}" ]; then
  # shellcheck disable=SC2086  # the options are words
  if "$bin2db" -r $read "$here/forms/$file" > read.bin 2> read.err; then
    echo "FAILED: bin2db -r $read read forms/$file, which it should refuse: $refused"
    echo "  read: $(hex_of read.bin)"
    exit 1
  fi
  if ! grep -qF -- "$refused" read.err; then
    echo "FAILED: bin2db -r $read refused forms/$file for another reason:"
    echo "  expected: $refused"
    echo "  said:     $(cat read.err)"
    exit 1
  fi
  echo "forms/$file: $(stat -c %s expected.bin) bytes from the assembler; bin2db -r refuses it: $(cat read.err)"
  exit 0
fi
# shellcheck disable=SC2086  # the options are words
"$bin2db" -r $read "$here/forms/$file" > read.bin
if ! cmp -s expected.bin read.bin; then
  echo "FAILED: bin2db -r $read read other bytes of forms/$file:"
  echo "  expected: $bytes"
  echo "  read:     $(hex_of read.bin)"
  exit 1
fi
# Words in the processor's order: told no order, the file is refused.
case " $read " in
  *' --big-endian '*)
    untold=$(echo " $read " | sed 's/ --big-endian / /')
    # shellcheck disable=SC2086
    if "$bin2db" -r $untold "$here/forms/$file" > /dev/null 2> untold.err; then
      echo "FAILED: bin2db -r$untold read forms/$file, whose words need an order"
      exit 1
    fi
    echo "told no order: $(cat untold.err)"
    ;;
esac
echo "forms/$file: $(stat -c %s expected.bin) bytes, the same from the assembler and from bin2db -r"
