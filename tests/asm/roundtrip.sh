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
# shellcheck source=tests/asm/table.sh
. "$here/table.sh"
work_folder asm

# The assembler's row of the table: see assemblers.tsv for the fields.
row=$(table_row "$here/assemblers.tsv" "$assembler") || exit 2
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

# The line that emits the bytes of LABEL's size symbol (high byte, low byte).
size_line() {  # size_line LABEL
  printf '%s %s_size / 256, %s_size - %s_size / 256 * 256\n' "$emit" "$1" "$1" "$1"
}
# The two bytes of FILE's size, high byte first, as FILE.size.
size_bytes() {  # size_bytes FILE
  local size
  size=$(stat -c %s "$1")
  printf "\\$(printf %03o $((size / 256)))\\$(printf %03o $((size % 256)))" > "$1.size"
}

# Batches: the forms of many options go to the assembler as one source,
# after one copy of what its sources start with, and its output must be the
# bytes of each form in turn. Starting the assembler (and the shell's
# helpers) once a form took most of the test's time. A batch stays well
# inside the 64 KiB that 8-bit processors address. A batch that fails is
# assembled again a form at a time, to name the form that fails.
#
# A form is written to $form, then batch_add tells what it is and which
# files hold its bytes.
mkdir batch
batched=0 batch_bytes=0 form=batch/1.s
whats=() expected=()
batch_add() {  # batch_add WHAT BYTES FILE...: $form gives the FILEs' BYTES bytes
  batched=$((batched + 1))
  whats[batched]=$1 batch_bytes=$((batch_bytes + $2))
  shift 2
  expected[batched]="$*"
  form=batch/$((batched + 1)).s
  [ "$batch_bytes" -lt 24576 ] || batch_assemble
}
batch_assemble() {  # assembles the forms added since the last batch
  [ "$batched" -gt 0 ] || return 0
  local i files=()
  for i in $(seq "$batched"); do files+=("batch/$i.s"); done
  { [ -z "$before" ] || printf '%s\n' "$before"; cat "${files[@]}"; } > source.s
  # shellcheck disable=SC2086  # each entry is a list of files
  cat ${expected[*]:1:batched} > expected.bin
  rm -f out.bin
  if ! assemble source.s out.bin > batch.log 2>&1 || ! cmp -s out.bin expected.bin; then
    for i in $(seq "$batched"); do
      { [ -z "$before" ] || printf '%s\n' "$before"; cat "batch/$i.s"; } > source.s
      # shellcheck disable=SC2086
      cat ${expected[i]} > expected.bin
      rm -f out.bin
      if ! assemble source.s out.bin || ! cmp -s out.bin expected.bin; then
        echo "FAILED: $assembler with ${whats[i]}"
        head -n 5 source.s
        exit 1
      fi
    done
    echo "FAILED: $assembler with $batched forms in one source, though each alone gives its bytes:"
    cat batch.log
    exit 1
  fi
  runs=$((runs + batched))
  rm -f batch/*
  batched=0 batch_bytes=0 form=batch/1.s whats=() expected=()
}

# Assembles the lines of every base, letter case, label and offset option,
# on each INPUT (INPUT.bin) at each count, with the OPTIONs given, and
# requires the input's bytes back; counts the forms in $runs. A label is
# data followed by the form's number, so that the forms of a batch do not
# clash.
forms=0
every_form() {  # every_form "INPUT..." "COUNT..." [OPTION...]
  local inputs=$1 counts=$2 input base labelled label offsets n size
  shift 2
  for input in $inputs; do
    size=$(stat -c %s "$input.bin")
    size_bytes "$input.bin"
    for base in hex hex-lower dec bin; do
      case $base in
        hex-lower) options=(--base hex --lower) ;;
        *) options=(--base "$base") ;;
      esac
      for labelled in "" yes; do
        for offsets in "" --offsets; do
          for n in $counts; do
            forms=$((forms + 1))
            label=${labelled:+data$forms}
            args=(--syntax "$syntax" "$@" -n "$n" "${options[@]}" ${offsets:+"$offsets"} ${label:+--label "$label"})
            "$bin2db" "${args[@]}" "$input.bin" > "$form"
            if [ -n "$label" ]; then
              size_line "$label" >> "$form"
              batch_add "bin2db ${args[*]} on $input input" $((size + 2)) "$input.bin" "$input.bin.size"
            else
              batch_add "bin2db ${args[*]} on $input input" "$size" "$input.bin"
            fi
          done
        done
      done
    done
  done
  batch_assemble
}

{ printf '\000\377'; head -c 998 /dev/urandom; } > random.bin
: > empty.bin
runs=0
every_form "random empty" "$lengths"
echo "$assembler: $runs forms assembled back into their bytes"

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
[ -z "$widths" ] || echo "$assembler: $runs forms of ${widths// / and }-byte values ($orders) assembled back"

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
      "$bin2db" "${args[@]}" -n "$low" random.bin > "$form"
      batch_add "the longest lines bin2db ${args[*]} writes, -n $low" 1000 random.bin
      limited=$((limited + 1))
    done
  done
done
batch_assemble
[ "$limited" = 0 ] || echo "$assembler: the longest lines bin2db writes in $limited forms assembled back"

# Labels: a name that bin2db takes (exit status 0) assembles as a label,
# and the lines read back; the names assemblers reserve are refused (2).
names="a x y f z hl sp ix af r lda sta jmp nop mov eax ax xchg paddb byte word
  org equ set db ds dw end if section r0 r16 x0 d0 ld jp call def _ __x data"
printf 'MZ' > two.bin
size_bytes two.bin
taken=0
for name in $names; do
  status=0
  "$bin2db" --syntax "$syntax" -n 2 --label "$name" two.bin > "$form" 2> /dev/null || status=$?
  if [ "$status" = 2 ]; then continue; fi
  if [ "$status" != 0 ] || ! "$bin2db" -r "$form" | cmp -s - two.bin; then
    echo "FAILED: bin2db --syntax $syntax with the label $name (exit status $status), or its lines read back"
    cat "$form"
    exit 1
  fi
  size_line "$name" >> "$form"
  batch_add "the label $name, which bin2db --syntax $syntax takes" 4 two.bin two.bin.size
  taken=$((taken + 1))
done
batch_assemble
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
{ [ -z "$before" ] || printf '%s\n' "$before"; cat hand.s; } > source.s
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
