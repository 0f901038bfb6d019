#!/usr/bin/env bash
# Assembles bin2db's lines with a real assembler and requires exactly the
# input bytes back: every base, letter case, label, offset comment and
# several line lengths, on random bytes (00 and FF among them) and on an
# empty input. With a label, the source also emits the size symbol's value
# (high byte, low byte) after the data, so a wrong size fails too.
# Then data written by hand for the assembler (tests/asm/hand-written/) must
# give bin2db -r exactly the bytes the assembler makes of it.
# Usage: roundtrip.sh BIN2DB ASSEMBLER   (ASSEMBLER: ca65 acme dasm nasm
#        masm gas sdcc pasmo z80asm)
set -euo pipefail
bin2db=$1 assembler=$2
hand_written=$(realpath "$(dirname "$0")/hand-written")
work=$(mktemp -d "${TMPDIR:-/tmp}/orvant-asm-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

# The syntax each assembler reads, what comes before the lines, the
# directive that emits the size bytes, and the hand-written data it takes.
case $assembler in
  pasmo | z80asm) syntax=db before='' emit=$'\t\tdb\t' hand=z80 ;;
  ca65) syntax=ca65 before='' emit=$'\t.byte' hand=ca65 ;;
  acme) syntax=acme before=$'\t* = 0' emit=$'\t!byte' hand=acme ;;
  dasm) syntax=dasm before=$'\tprocessor 6502\n\torg 0' emit=$'\tdc.b' hand=dasm ;;
  nasm) syntax=nasm before='' emit=$'\tdb' hand=nasm ;;
  masm) syntax=masm before='' emit=$'\tDB' hand=nasm ;;
  gas) syntax=gas before='' emit=$'\t.byte' hand=gas ;;
  sdcc) syntax=sdcc before=$'\t.area CODE (ABS)\n\t.org 0' emit=$'\t.db' hand=sdcc ;;
  *) echo "unknown assembler $assembler" >&2; exit 2 ;;
esac

assemble() {  # assemble SOURCE OUTPUT
  case $assembler in
    pasmo) pasmo "$1" "$2" > /dev/null ;;
    z80asm) z80asm -o "$2" "$1" ;;
    ca65) ca65 -o obj.o "$1" && ld65 -t none -o "$2" obj.o ;;
    acme) acme -f plain -o "$2" "$1" ;;
    dasm) dasm "$1" -f3 -o"$2" > dasm.log || { cat dasm.log; return 1; } ;;
    nasm | masm) nasm -f bin -o "$2" "$1" ;;
    gas) as -o obj.o "$1" && objcopy -O binary -j .text obj.o "$2" ;;
    sdcc)
      rm -f obj.ihx
      sdasz80 -o obj.rel "$1" && sdldz80 -i obj.ihx obj.rel > /dev/null
      # No bytes, no hex file.
      if [ -f obj.ihx ]; then objcopy -I ihex -O binary obj.ihx "$2"; else : > "$2"; fi ;;
  esac
}

# DASM 2.20.14 crashes on a line of 512 characters or more: 40 bytes of
# binary literals with an offset comment stay below that.
lengths="1 7 16 255"
[ "$assembler" = dasm ] && lengths="1 7 16 40"

{ printf '\000\377'; head -c 998 /dev/urandom; } > random.bin
: > empty.bin
runs=0
for input in random empty; do
  for base in hex hex-lower dec bin; do
    case $base in
      hex-lower) options=(--base hex --lower) ;;
      *) options=(--base "$base") ;;
    esac
    for label in "" data; do
      for offsets in "" --offsets; do
        for n in $lengths; do
          args=(--syntax "$syntax" -n "$n" "${options[@]}" ${offsets:+"$offsets"} ${label:+--label "$label"})
          {
            [ -n "$before" ] && printf '%s\n' "$before"
            "$bin2db" "${args[@]}" "$input.bin"
            [ -n "$label" ] && printf '%s %s_size / 256, %s_size - %s_size / 256 * 256\n' "$emit" "$label" "$label" "$label"
          } > source.s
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
echo "$assembler: $runs sources assembled back into their bytes"

# Hand-written data: the assembler's bytes are the reader's.
{
  [ -n "$before" ] && printf '%s\n' "$before"
  cat "$hand_written/$hand.s"
} > source.s
rm -f out.bin
assemble source.s out.bin
"$bin2db" -r "$hand_written/$hand.s" > read.bin
if [ ! -s out.bin ] || ! cmp out.bin read.bin; then
  echo "FAILED: bin2db -r on hand-written/$hand.s differs from $assembler's bytes"
  xxd out.bin; xxd read.bin
  exit 1
fi
echo "$assembler: hand-written/$hand.s read back as $(stat -c %s out.bin) bytes, as $assembler makes them"
