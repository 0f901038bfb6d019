#!/bin/sh
# Starts the real program with a file, as "Open with" does, under a virtual
# X server: the window shows the file's lines at once. Memo1's text is read
# as a person reads it out: Tab to it, select all, copy.
# Usage: open-with.sh ORVANT CLOSE_WINDOW
set -u
work=$(mktemp -d "${TMPDIR:-/tmp}/orvant-open-XXXXXX")
trap 'rm -rf "$work"' EXIT
printf 'MZ\220' > "$work/three.bin"
# Choices of the program's own, not the user's: the defaults.
export XDG_CONFIG_HOME="$work/config"
# Each wait is for a condition, polled; its limit of a minute only ends a
# run whose condition never comes.
exec "$(dirname "$0")/../support/with-xvfb" sh -c '
  "$1" "$3/three.bin" &
  pid=$!
  id=
  for _ in $(seq 600); do
    id=$(xdotool search --onlyvisible --name "^Orvant konverter\$" 2> /dev/null | head -n 1)
    if [ -n "$id" ]; then
      # No window manager here: give the window the keyboard, as one would.
      xdotool windowfocus "$id" 2> /dev/null
      [ "$(xdotool getwindowfocus 2> /dev/null)" = "$id" ] && break
    fi
    id=
    sleep 0.1
  done
  [ -n "$id" ] || { echo "FAILED: the window did not appear, or did not take the keyboard"; kill "$pid"; exit 1; }
  # A mark in the clipboard first: the copy has come when it is gone.
  printf "no copy yet" | xclip -i -selection clipboard
  xdotool key --delay 80 Tab ctrl+a ctrl+c
  for _ in $(seq 600); do
    text=$(xclip -o -selection clipboard 2> /dev/null)
    [ "$text" != "no copy yet" ] && break
    sleep 0.1
  done
  "$2" "Orvant konverter" 60 || { kill "$pid"; exit 1; }
  wait "$pid" || exit 1
  if [ "$text" != "$(printf "\t\tdb\t \$4D, \$5A, \$90")" ]; then
    echo "FAILED: Memo1 held: $text"
    exit 1
  fi
  echo "ok: started with a file, the window shows its lines"' sh "$1" "$2" "$work"
