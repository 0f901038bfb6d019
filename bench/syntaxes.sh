#!/usr/bin/env bash
# Times bin2db in every syntax and base into a pipe, against cat of its own
# output into the same pipe, on one 64 MiB file of random bytes. Prints a
# table: syntax, base, bin2db's throughput, its ratio to db hex, and its time
# against the floor (below 1 is faster than cat).
# Usage: bench/syntaxes.sh [BIN2DB] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
bin2db=$(realpath "${1:-build/cli/bin2db}")
rounds=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
head -c $((64 << 20)) /dev/urandom > "$work/in.bin"

once() {  # once COMMAND: the wall time of one run into a pipe, in microseconds
  local start end
  start=$(date +%s%N)
  bash -c "$1 | cat > /dev/null"
  end=$(date +%s%N)
  echo $(( (end - start) / 1000 ))
}

middle() { sort -n | sed -n "$(( (rounds + 1) / 2 ))p" | awk '{ printf "%.3f", $1 / 1e6 }'; }

printf '| syntax | base | MB/s | vs db hex | vs cat of its output |\n|---|---|---|---|---|\n'
reference=""
for syntax in $("$bin2db" --list-syntaxes | cut -d' ' -f1); do
  for base in hex dec bin; do
    # A base the syntax has no literals for (C's binary) is left out.
    "$bin2db" --syntax "$syntax" --base "$base" "$work/in.bin" > "$work/out.txt" 2> /dev/null || continue
    # bin2db and the floor in turn, so that the machine's drift hits both.
    owns=() floors=()
    for _ in $(seq "$rounds"); do
      owns+=("$(once "\"$bin2db\" --syntax $syntax --base $base \"$work/in.bin\"")")
      floors+=("$(once "cat \"$work/out.txt\"")")
    done
    own=$(printf '%s\n' "${owns[@]}" | middle)
    floor=$(printf '%s\n' "${floors[@]}" | middle)
    [ -z "$reference" ] && reference=$own
    awk -v s="$syntax" -v b="$base" -v t="$own" -v r="$reference" -v f="$floor" \
      'BEGIN { printf "| %s | %s | %.0f | %.2f | %.2f |\n", s, b, 64 * 1.048576 / t, t / r, t / f }'
  done
done
