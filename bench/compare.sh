#!/usr/bin/env bash
# Times bin2db against other tools that dump bytes as source text, each
# writing into a pipe, on one 64 MiB file of random bytes. The floor is cat
# of bin2db's own output into the same pipe. Prints medians and ratios, and
# draws them as a bar chart in CHART (docs/bench.svg) with gnuplot. Then
# times the way back: bin2db -r on those db lines against xxd -r -p on the
# same bytes as plain hex.
# Usage: bench/compare.sh [BIN2DB] [ROUNDS] [CHART]
set -euo pipefail
cd "$(dirname "$0")/.."
bin2db=$(realpath "${1:-build/cli/bin2db}")
rounds=${2:-5}
chart=${3:-docs/bench.svg}

need=()
command -v xxd >/dev/null || need+=(xxd)
command -v hexdump >/dev/null || need+=(bsdextrautils)
command -v srec_cat >/dev/null || need+=(srecord)
command -v bc >/dev/null || need+=(bc)
command -v gnuplot >/dev/null || need+=(gnuplot-nox)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
head -c $((64 << 20)) /dev/urandom > "$work/in.bin"
"$bin2db" "$work/in.bin" > "$work/out.txt"
cc -O2 -o "$work/pipe-cat" bench/pipe-cat.c

declare -A commands=(
  [bin2db]="\"$bin2db\" \"$work/in.bin\""
  [floor]="cat \"$work/out.txt\""
  # bin2db enlarges its pipe to 1 MiB; this floor's pipe is as large.
  ["floor, 1 MiB pipe"]="\"$work/pipe-cat\" \"$work/out.txt\""
  ["xxd -i"]="xxd -i \"$work/in.bin\""
  [hexdump]="hexdump -v -e '\"\\t\\t\" \"db\" \"\\t\" 15/1 \" \$%02X,\" 1/1 \" \$%02X\" \"\\n\"' \"$work/in.bin\""
  ["srec_cat -asm"]="srec_cat \"$work/in.bin\" -binary -o - -asm"
)
order=(floor "floor, 1 MiB pipe" bin2db "xxd -i" hexdump "srec_cat -asm")
# hexdump writes bin2db's own lines, so that its time is a like one.
bash -c "${commands[hexdump]}" | cmp -s - "$work/out.txt" ||
  { echo "bench/compare.sh: the hexdump reference does not write bin2db's lines" >&2; exit 1; }

seconds() {  # the wall time of one run into a pipe
  local start end
  start=$(date +%s%N)
  bash -c "$1 | cat > /dev/null"
  end=$(date +%s%N)
  echo "scale=3; ($end - $start) / 1000000000" | bc
}

# The tools in turn, round after round, so that a change in the machine's
# load falls on all of them alike.
declare -A median times
for _ in $(seq "$rounds"); do
  for name in "${order[@]}"; do times[$name]+="$(seconds "${commands[$name]}") "; done
done
for name in "${order[@]}"; do
  # shellcheck disable=SC2086  # the times are words
  median[$name]=$(printf '%s\n' ${times[$name]} | sort -n | sed -n "$(( (rounds + 1) / 2 ))p")
done

printf '64 MiB of random bytes, %d rounds each, median wall time into a pipe\n' "$rounds"
printf '%-16s %10s %14s\n' tool seconds "vs bin2db"
for name in "${order[@]}"; do
  printf '%-16s %10.3f %13.2fx\n' "$name" "${median[$name]}" "$(echo "${median[$name]} / ${median[bin2db]}" | bc -l)"
done
printf '\nbin2db is %.2fx the floor, %.2fx the floor with the same pipe\n' \
  "$(echo "${median[bin2db]} / ${median[floor]}" | bc -l)" "$(echo "${median[bin2db]} / ${median["floor, 1 MiB pipe"]}" | bc -l)"

# The chart: one bar a tool, in seconds, with the machine and the date.
{
  for name in "${order[@]}"; do
    label=$name
    [ "$name" = floor ] && label="pipe floor"
    [ "$name" = "floor, 1 MiB pipe" ] && label="floor, 1 MiB pipe"
    printf '"%s" %s\n' "$label" "${median[$name]}"
  done
} > "$work/chart.dat"
top=$(printf '%s\n' "${median[@]}" | sort -n | tail -1)
gnuplot <<GNUPLOT
set terminal svg size 720,380 dynamic font "sans,13" background "#ffffff" noenhanced
set output "$chart"
set title "64 MiB of random bytes to source text, into a pipe (median of $rounds runs)"
set xlabel sprintf("%d cores, %s. Lower is better.", $(nproc), "$(date -u +%Y-%m-%d)")
set ylabel "seconds"
set style data histograms
set style fill solid 0.85 border -1
set boxwidth 0.7
set grid ytics
set yrange [0:$top * 1.18]
set xtics nomirror
set ytics nomirror
set border 3
unset key
plot "$work/chart.dat" using 2:xtic(1) linecolor rgb "#24477a", \
     "" using 0:2:(sprintf("%.2f s", \$2)) with labels offset 0,1 notitle
GNUPLOT
echo "chart: $chart"

# Back to bytes, in the same run.
xxd -p "$work/in.bin" > "$work/in.hex"
back_db=()
back_xxd=()
for _ in $(seq "$rounds"); do
  back_db+=("$(seconds "\"$bin2db\" -r \"$work/out.txt\"")")
  back_xxd+=("$(seconds "xxd -r -p \"$work/in.hex\"")")
done
median_of() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }
db_seconds=$(median_of "${back_db[@]}")
xxd_seconds=$(median_of "${back_xxd[@]}")
text_mb=$(echo "scale=1; $(stat -c %s "$work/out.txt") / 1000000" | bc)
hex_mb=$(echo "scale=1; $(stat -c %s "$work/in.hex") / 1000000" | bc)
printf '\nBack to bytes: 64 MiB, median wall time into a pipe\n'
printf '%-16s %10s %10s %12s\n' tool "MB read" seconds "MB/s read"
printf '%-16s %10s %10.3f %12.0f\n' "bin2db -r" "$text_mb" "$db_seconds" "$(echo "$text_mb / $db_seconds" | bc -l)"
printf '%-16s %10s %10.3f %12.0f\n' "xxd -r -p" "$hex_mb" "$xxd_seconds" "$(echo "$hex_mb / $xxd_seconds" | bc -l)"
printf 'bin2db -r takes %.2fx the time of xxd -r -p for the same bytes\n' "$(echo "$db_seconds / $xxd_seconds" | bc -l)"
