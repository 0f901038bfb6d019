#!/usr/bin/env bash
# Runs bin2db.exe under Wine and requires its lines to be byte for byte the
# Linux bin2db's, with each line end and with the default (CR LF) one.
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
stdin="$work/random.bin" check "standard input" -n 8 - -- -n 8 --lf -

"$wine" "$windows" -n 4 --lf -o "Z:$work/out.inc" "Z:$work/small.bin"
checks=$((checks + 1))
if [ "$(cat "$work/out.inc")" = "$("$linux" -n 4 "$work/small.bin")" ]; then echo "ok: -o"; else echo "FAILED: -o"; failures=$((failures + 1)); fi

echo "bin2db.exe: $((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
