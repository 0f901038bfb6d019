#!/usr/bin/env bash
# Compares the core benchmarks of two commits side by side, in one run:
# builds core_bench at OLD and at NEW (the working tree when not given), then
# runs the two in turn, ROUNDS times each, and prints each benchmark's median
# throughput and NEW's share of OLD's. Timings on a shared machine swing
# from run to run; taken in turn, both programs meet the same swings.
#
# Usage: bench/ab.sh OLD [NEW] [FILTER] [ROUNDS]
#   FILTER  a --benchmark_filter regular expression (default: Engine/)
#   ROUNDS  runs of each program (default: 7)
# Example: bench/ab.sh 699cde0 HEAD 'Engine/' 9
set -euo pipefail
cd "$(dirname "$0")/.."
old=$1 new=${2:-} filter=${3:-Engine/} rounds=${4:-7}
work=$(mktemp -d "${TMPDIR:-/tmp}/orvant-ab-XXXXXX")
cleanup() {  # a worktree that was never made is no error here
  git worktree remove --force "$work/old" 2> /dev/null || true
  git worktree remove --force "$work/new" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

build() {  # build SOURCE_DIR BUILD_DIR
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANT_GUI=OFF -DBUILD_TESTING=OFF \
    -DORVANT_BENCH=ON > /dev/null
  cmake --build "$2" --target core_bench > /dev/null
}

git worktree add --detach "$work/old" "$old" > /dev/null 2>&1
build "$work/old" "$work/build-old"
if [ -n "$new" ]; then
  git worktree add --detach "$work/new" "$new" > /dev/null 2>&1
  build "$work/new" "$work/build-new"
else
  build . "$work/build-new"
fi

for ((round = 1; round <= rounds; round++)); do
  for side in old new; do
    "$work/build-$side/bench/core_bench" --benchmark_filter="$filter" --benchmark_format=csv 2> /dev/null |
      awk -F, -v side="$side" 'NR > 1 && $1 !~ /^"?name/ { gsub(/"/, "", $1); print side, $1, $6 }'
  done
done > "$work/results"

# The median of each benchmark's bytes a second, per side.
echo "benchmark                      old MB/s   new MB/s   new/old"
awk '{ print $2 }' "$work/results" | awk '!seen[$0]++' | while read -r name; do
  median() { awk -v side="$1" -v name="$name" '$1 == side && $2 == name { print $3 }' "$work/results" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
  o=$(median old) n=$(median new)
  awk -v name="$name" -v o="$o" -v n="$n" 'BEGIN { printf "%-28s %10.0f %10.0f %9.2f\n", name, o / 1e6, n / 1e6, n / o }'
done
