#!/usr/bin/env bash
# Assembles bin2db's lines with a real assembler and requires exactly the
# input bytes back: every base, letter case, label, offset comment and
# several line lengths, on random bytes (00 and FF among them) and on an
# empty input. With a label, the source also emits the size symbol's value
# (high byte, low byte) after the data, so a wrong size fails too.
# Then data written by hand for the assembler (tests/asm/hand-written/) must
# give bin2db -r exactly the bytes the assembler makes of it.
# Usage: roundtrip.sh BIN2DB ASSEMBLER   (ASSEMBLER: a name in assemblers.tsv)
set -euo pipefail
bin2db=$1 assembler=$2
here=$(realpath "$(dirname "$0")")
hand_written=$here/hand-written
work=$(mktemp -d "${TMPDIR:-/tmp}/orvant-asm-XXXXXX")
trap 'rm -rf "$work"' EXIT

# The assembler's row of the table: see assemblers.tsv for the fields.
row=$(grep -v '^#' "$here/assemblers.tsv" | awk -F '\t' -v name="$assembler" '$1 == name' || true)
if [ -z "$row" ]; then
  echo "unknown assembler $assembler" >&2
  exit 2
fi
IFS=$'\t' read -r _ _ _ syntax hand lengths widths orders before emit command <<< "$row"
[ "$widths" = - ] && widths=''
# The options that give each byte order.
order_options() {  # order_options ORDER
  case $1 in
    big) echo --big-endian ;;
    *) echo --little-endian ;;
  esac
}
[ "$before" = - ] && before='' || before=$(printf '%b' "$before")
emit=$(printf '%b' "$emit")
cd "$work"

assemble() {  # assemble SOURCE OUTPUT
  local src=$1 out=$2
  eval "$command"
}

# A source of the data lines on standard input: what the assembler's
# sources start with, the lines, and with a LABEL the bytes of its size
# symbol (high byte, low byte).
compose() {  # compose [LABEL] < lines > source
  [ -z "$before" ] || printf '%s\n' "$before"
  cat
  [ -z "${1:-}" ] || printf '%s %s_size / 256, %s_size - %s_size / 256 * 256\n' "$emit" "$1" "$1" "$1"
}

# Assembles the lines of every base, letter case, label and offset option,
# on each INPUT (INPUT.bin) at each count, with the OPTIONs given, and
# requires the input's bytes back; counts the sources in $runs.
every_form() {  # every_form "INPUT..." "COUNT..." [OPTION...]
  local inputs=$1 counts=$2 input base label offsets n size
  shift 2
  for input in $inputs; do
    for base in hex hex-lower dec bin; do
      case $base in
        hex-lower) options=(--base hex --lower) ;;
        *) options=(--base "$base") ;;
      esac
      for label in "" data; do
        for offsets in "" --offsets; do
          for n in $counts; do
            args=(--syntax "$syntax" "$@" -n "$n" "${options[@]}" ${offsets:+"$offsets"} ${label:+--label "$label"})
            "$bin2db" "${args[@]}" "$input.bin" | compose "$label" > source.s
            cp "$input.bin" expected.bin
            if [ -n "$label" ]; then
              size=$(stat -c %s "$input.bin")
              printf "\\$(printf %03o $((size / 256)))\\$(printf %03o $((size % 256)))" >> expected.bin
            fi
            rm -f out.bin
            if ! assemble source.s out.bin || ! cmp -s out.bin expected.bin; then
              echo "FAILED: $assembler with bin2db ${args[*]} on $input input"
              head -n 5 source.s
              exit 1
            fi
            runs=$((runs + 1))
          done
        done
      done
    done
  done
}

{ printf '\000\377'; head -c 998 /dev/urandom; } > random.bin
: > empty.bin
runs=0
every_form "random empty" "$lengths"
echo "$assembler: $runs sources assembled back into their bytes"

# Values of several bytes, in each order the row names: files whose size is
# no multiple of the width end with byte values. (AVR's assemblers pad an
# odd byte line: its files have an even size.)
if [ "$syntax" = avr ]; then
  { printf '\000\377\377\000'; head -c 998 /dev/urandom; } > values.bin; printf 'MZ' > tiny.bin
else
  { printf '\000\377\377\000'; head -c 997 /dev/urandom; } > values.bin; printf 'MZ\220' > tiny.bin
fi
runs=0
for width in $widths; do
  for order in $orders; do
    every_form "values tiny empty" "1 13" -w "$width" $(order_options "$order")
  done
done
[ -z "$widths" ] || echo "$assembler: $runs sources of ${widths// / and }-byte values ($orders) assembled back"

# A row that limits its lines: at the most bytes per line bin2db takes, in
# each base, the assembler still gives the bytes back.
limited=0
for width in 1 $widths; do
  for base in hex dec bin; do
    for offsets in "" --offsets; do
      args=(--syntax "$syntax" -w "$width" $(order_options "${orders%% *}") --base "$base" ${offsets:+"$offsets"})
      takes() { "$bin2db" "${args[@]}" -n "$1" empty.bin > /dev/null 2>&1; }
      takes 4096 && continue
      low=1 high=4096  # low is taken, high is not
      while [ $((high - low)) -gt 1 ]; do
        mid=$(((low + high) / 2))
        if takes "$mid"; then low=$mid; else high=$mid; fi
      done
      "$bin2db" "${args[@]}" -n "$low" random.bin | compose > source.s
      rm -f out.bin
      if ! assemble source.s out.bin > /dev/null 2>&1 || ! cmp -s out.bin random.bin; then
        echo "FAILED: $assembler at the longest lines bin2db ${args[*]} writes, -n $low"
        exit 1
      fi
      limited=$((limited + 1))
    done
  done
done
[ "$limited" = 0 ] || echo "$assembler: the longest lines bin2db writes in $limited forms assembled back"

# Labels: a name that bin2db takes (exit status 0) assembles as a label,
# and the lines read back; the names assemblers reserve are refused (2).
names="a x y f z hl sp ix af r lda sta jmp nop mov eax ax xchg paddb byte word
  org equ set db ds dw end if section r0 r16 x0 d0 ld jp call def _ __x data"
printf 'MZ' > two.bin
taken=0
for name in $names; do
  status=0
  "$bin2db" --syntax "$syntax" -n 2 --label "$name" two.bin > lines.s 2> /dev/null || status=$?
  if [ "$status" = 2 ]; then continue; fi
  compose "$name" < lines.s > source.s
  rm -f out.bin
  if [ "$status" != 0 ] || ! assemble source.s out.bin > /dev/null 2>&1 || ! printf 'MZ\000\002' | cmp -s - out.bin ||
    ! "$bin2db" -r lines.s | cmp -s - two.bin; then
    echo "FAILED: $assembler with the label $name, which bin2db --syntax $syntax takes (exit status $status)"
    cat source.s
    exit 1
  fi
  taken=$((taken + 1))
done
echo "$assembler: $taken of $(echo $names | wc -w) names taken as labels, the others refused"

# Hand-written data: the assembler's bytes are the reader's. A row may name
# several files: they are read one after the other.
for file in $hand; do
  cat "$hand_written/$file.s"
done > hand.s
case $hand in
  *' '*) files="hand-written/{${hand// /,}}.s" ;;
  *) files="hand-written/$hand.s" ;;
esac
compose < hand.s > source.s
rm -f out.bin
assemble source.s out.bin
# Directives whose values follow the target are read as the row's.
"$bin2db" -r --syntax "$syntax" $(order_options "${orders%% *}") hand.s > read.bin
if [ ! -s out.bin ] || ! cmp out.bin read.bin; then
  echo "FAILED: bin2db -r on $files differs from $assembler's bytes"
  xxd out.bin; xxd read.bin
  exit 1
fi
echo "$assembler: $files read back as $(stat -c %s out.bin) bytes, as $assembler makes them"
