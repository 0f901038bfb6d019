#!/usr/bin/env bash
# Times one bin2db run over COUNT files against COUNT runs of one file each,
# as a build would make them, and shows that one run's memory does not grow
# with the files: the peak resident size of a run over COUNT files of 4 KiB,
# of COUNT files of 256 KiB, and of one file.
#
# Each run writes GNU as with exported labels (--syntax gas --export) into
# a file, as a build rule does; the one-file runs name their label after
# the file (--names), so both give the same symbols.
# Usage: bench/files.sh [BIN2DB] [COUNT] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
bin2db=$(realpath "${1:-build/cli/bin2db}")
count=${2:-1000}
rounds=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# make_files DIR SIZE: COUNT files of SIZE random bytes, listed in DIR.list
make_files() {
  mkdir -p "$1"
  for ((i = 0; i < count; i++)); do
    head -c "$2" /dev/urandom > "$1/sprite-$i.bin"
  done
  find "$1" -name '*.bin' | LC_ALL=C sort > "$1.list"
}
make_files "$work/small" 4096
make_files "$work/large" 262144

once() {  # once COMMAND: its wall time in microseconds
  local start end
  start=$(date +%s%N)
  bash -c "$1"
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}
middle() { sort -n | sed -n "$(((rounds + 1) / 2))p"; }

one_run="xargs -x -n $count -a '$work/small.list' '$bin2db' --syntax gas --export -o '$work/all.s'"
many_runs="while read -r f; do '$bin2db' --syntax gas --export --names \"\$f\" -o \"\$f.s\" || exit 1; done < '$work/small.list'"
# The two in turn, so that the machine's drift hits both.
one=() many=()
for ((round = 0; round < rounds; round++)); do
  one+=("$(once "$one_run")")
  many+=("$(once "$many_runs")")
done
one_median=$(printf '%s\n' "${one[@]}" | middle)
many_median=$(printf '%s\n' "${many[@]}" | middle)

peak() {  # peak FILE...: the peak resident size of one run, in KiB
  /usr/bin/time -f %M "$bin2db" --syntax gas --export -o "$work/peak.s" "$@" 2>&1 >/dev/null | tail -n 1
}
mapfile -t small < "$work/small.list"
mapfile -t large < "$work/large.list"

printf '%d files of 4 KiB, GNU as with exported labels, median of %d rounds, %d cores\n' "$count" "$rounds" "$(nproc)"
printf '  one run of %d files:  %9.3f s\n' "$count" "$(echo "$one_median / 1000000" | bc -l)"
printf '  %d runs of one file:  %9.3f s\n' "$count" "$(echo "$many_median / 1000000" | bc -l)"
printf '  one run is %.1fx faster\n' "$(echo "$many_median / $one_median" | bc -l)"
printf 'peak resident size of one run\n'
printf '  one file of 4 KiB:          %6d KiB\n' "$(peak "${small[0]}")"
printf '  %d files of 4 KiB:        %6d KiB\n' "$count" "$(peak "${small[@]}")"
printf '  %d files of 256 KiB:      %6d KiB\n' "$count" "$(peak "${large[@]}")"
