#!/usr/bin/env bash
# Runs bin2db.exe under Wine and requires its lines to be byte for byte the
# Linux bin2db's, with each line end and with the default (CR LF) one; and
# the bytes it reads back from lines to be the Linux bin2db -r's, written in
# binary (a byte 0A gains no CR).
# Usage: compare-bin2db.sh LINUX_BIN2DB WINDOWS_BIN2DB WINE
set -euo pipefail
linux=$1 windows=$2 wine=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/orvant-compare-XXXXXX")
trap 'rm -rf "$work"' EXIT

head -c 100000 /dev/urandom > "$work/random.bin"
printf 'MZ\220\000\003' > "$work/small.bin"
: > "$work/empty.bin"

failures=0 checks=0
check() {  # check NAME LINUX_ARGS... -- WINDOWS_ARGS...; $stdin feeds both
  local name=$1; shift
  local -a largs=() wargs=()
  while [ "$1" != "--" ]; do largs+=("$1"); shift; done; shift
  wargs=("$@")
  "$linux" "${largs[@]}" < "${stdin:-/dev/null}" > "$work/expected"
  "$wine" "$windows" "${wargs[@]}" < "${stdin:-/dev/null}" > "$work/actual" 2> "$work/err" || true
  checks=$((checks + 1))
  if cmp -s "$work/expected" "$work/actual"; then
    echo "ok: $name"
  else
    echo "FAILED: $name"; head -c 300 "$work/err"; failures=$((failures + 1))
  fi
}

for f in random small empty; do
  for n in 1 16 255; do
    check "$f n=$n --lf" -n "$n" "$work/$f.bin" -- -n "$n" --lf "Z:$work/$f.bin"
    check "$f n=$n default CR LF" -n "$n" --crlf "$work/$f.bin" -- -n "$n" "Z:$work/$f.bin"
  done
done
check "skip and length" -s 0x10 -l 1000 "$work/random.bin" -- --lf -s 0x10 -l 1000 "Z:$work/random.bin"
# Words, longs and C arrays, odd sizes included.
for f in random small; do
  check "$f words, big-endian, decimal" --syntax gas -w 2 --big-endian --base dec "$work/$f.bin" -- \
    --lf --syntax gas -w 2 --big-endian --base dec "Z:$work/$f.bin"
  check "$f longs with offsets" --syntax nasm -w 4 --offsets --crlf "$work/$f.bin" -- \
    --syntax nasm -w 4 --offsets "Z:$work/$f.bin"
  check "$f C definition" --syntax c --label data "$work/$f.bin" -- --lf --syntax c --label data "Z:$work/$f.bin"
done
check "empty C definition" --syntax c --label data "$work/empty.bin" -- --lf --syntax c --label data "Z:$work/empty.bin"
stdin="$work/random.bin" check "standard input" -n 8 - -- -n 8 --lf -
check "skip to the end" -s 5 --label data "$work/small.bin" -- --lf -s 5 --label data "Z:$work/small.bin"
# A start past the end is refused, from a file that seeks and from a pipe.
for input in file pipe; do
  checks=$((checks + 1))
  status=0
  if [ "$input" = file ]; then
    "$wine" "$windows" -s 6 "Z:$work/small.bin" > "$work/actual" 2> "$work/err" || status=$?
    expected="offset 6 is past the end of \"Z:$work/small.bin\", which has 5 bytes"
  else
    "$wine" "$windows" -s 6 < "$work/small.bin" > "$work/actual" 2> "$work/err" || status=$?
    expected="offset 6 is past the end of standard input, which has 5 bytes"
  fi
  if [ "$status" -eq 1 ] && [ ! -s "$work/actual" ] && grep -qF "$expected" "$work/err"; then
    echo "ok: a start past the end of a $input"
  else
    echo "FAILED: a start past the end of a $input (status $status)"; head -c 300 "$work/err"; failures=$((failures + 1))
  fi
done

# Back to bytes, from LF and CR LF lines of every kind of literal.
"$linux" --syntax masm --base bin --label font --offsets "$work/random.bin" > "$work/lines-lf.inc"
"$linux" --syntax gas --lower --crlf "$work/random.bin" > "$work/lines-crlf.inc"
"$linux" --syntax acme -w 4 --big-endian --crlf "$work/random.bin" > "$work/longs.inc"
"$linux" --syntax c --label data --crlf "$work/random.bin" > "$work/array.inc"
for f in lines-lf lines-crlf longs array; do
  check "-r $f" -r "$work/$f.inc" -- -r "Z:$work/$f.inc"
  stdin="$work/$f.inc" check "-r $f from standard input" -r -- -r
done
check "-r skip and length" -r -s 7 -l 0x100 "$work/lines-lf.inc" -- -r -s 7 -l 0x100 "Z:$work/lines-lf.inc"
"$linux" --syntax dasm -w 2 --big-endian "$work/small.bin" > "$work/words.inc"
check "-r words told their order" -r --big-endian "$work/words.inc" -- -r --big-endian "Z:$work/words.inc"
"$wine" "$windows" -r -o "Z:$work/back.bin" "Z:$work/lines-crlf.inc"
checks=$((checks + 1))
if cmp -s "$work/back.bin" "$work/random.bin"; then echo "ok: -r -o"; else echo "FAILED: -r -o"; failures=$((failures + 1)); fi
printf 'font:\r\n\tdb 1, 2\r\n\tdb 3, @4\r\n' > "$work/bad.inc"
checks=$((checks + 1))
status=0
"$wine" "$windows" -r "Z:$work/bad.inc" > /dev/null 2> "$work/err" || status=$?
if [ "$status" -eq 1 ] && grep -q 'bad.inc:3:8: cannot read "@4" as a byte' "$work/err"; then
  echo "ok: -r names the line and column"
else
  echo "FAILED: -r error (status $status)"; head -c 300 "$work/err"; failures=$((failures + 1))
fi

"$wine" "$windows" -n 4 --lf -o "Z:$work/out.inc" "Z:$work/small.bin"
checks=$((checks + 1))
if [ "$(cat "$work/out.inc")" = "$("$linux" -n 4 "$work/small.bin")" ]; then echo "ok: -o"; else echo "FAILED: -o"; failures=$((failures + 1)); fi

echo "bin2db.exe: $((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
