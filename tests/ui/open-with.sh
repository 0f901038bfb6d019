#!/bin/sh
# Starts the real program with a file, as "Open with" does, under a virtual
# X server: the window shows the file's lines at once. Memo1's text is read
# as a person reads it out: Tab to it, select all, copy.
# Usage: open-with.sh ORVANT CLOSE_WINDOW
set -u
work=$(mktemp -d "${TMPDIR:-/tmp}/orvant-open-XXXXXX")
trap 'rm -rf "$work"' EXIT
printf 'MZ\220' > "$work/three.bin"
exec xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
  "$1" "$3/three.bin" &
  pid=$!
  id=
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^Orvant konverter\$" 2> /dev/null | head -n 1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || { echo "FAILED: the window did not appear"; kill "$pid"; exit 1; }
  sleep 1
  xdotool windowfocus "$id"; sleep 0.3
  xdotool key --delay 80 Tab ctrl+a ctrl+c; sleep 0.5
  text=$(xclip -o -selection clipboard 2> /dev/null)
  "$2" "Orvant konverter" 30 || { kill "$pid"; exit 1; }
  wait "$pid" || exit 1
  if [ "$text" != "$(printf "\t\tdb\t \$4D, \$5A, \$90")" ]; then
    echo "FAILED: Memo1 held: $text"
    exit 1
  fi
  echo "ok: started with a file, the window shows its lines"' sh "$1" "$2" "$work"
