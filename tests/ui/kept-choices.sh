#!/bin/sh
# The real program keeps its choices between runs, in the user's settings
# file: a choice made from the menu with real key presses outlives a kill,
# shows in the next run's lines, and a damaged file gives the defaults.
# Memo1's text is read as a person reads it out: Tab, select all, copy.
# Usage: kept-choices.sh ORVANT CLOSE_WINDOW
set -u
work=$(mktemp -d "${TMPDIR:-/tmp}/orvant-kept-XXXXXX")
trap 'rm -rf "$work"' EXIT
printf 'MZ\220' > "$work/three.bin"
# Each wait is for a condition, polled; its limit of a minute only ends a
# run whose condition never comes.
exec "$(dirname "$0")/../support/with-xvfb" sh -c '
  orvant=$1 close_window=$2 work=$3
  export XDG_CONFIG_HOME="$work/config"
  settings="$XDG_CONFIG_HOME/Orvant/konverter.ini"
  fail() { echo "FAILED: $*"; kill "$pid" 2> /dev/null; exit 1; }
  start() {  # start [FILE]: the window is up and has the keyboard
    "$orvant" "$@" &
    pid=$!
    for _ in $(seq 600); do
      id=$(xdotool search --onlyvisible --name "^Orvant konverter\$" 2> /dev/null | head -n 1)
      if [ -n "$id" ]; then
        # No window manager here: give the window the keyboard, as one would.
        xdotool windowfocus "$id" 2> /dev/null
        [ "$(xdotool getwindowfocus 2> /dev/null)" = "$id" ] && return 0
      fi
      sleep 0.1
    done
    fail "the window did not appear, or did not take the keyboard"
  }
  memo_text() {  # memo_text [KEYS...]: what the keys copy (Tab, select all, copy)
    # A mark in the clipboard first: the copy has come when it is gone.
    printf "no copy yet" | xclip -i -selection clipboard
    if [ $# -gt 0 ]; then xdotool key --delay 80 "$@"; else xdotool key --delay 80 Tab ctrl+a ctrl+c; fi
    for _ in $(seq 600); do
      text=$(xclip -o -selection clipboard 2> /dev/null)
      [ "$text" != "no copy yet" ] && break
      sleep 0.1
    done
    printf "%s" "$text"
  }
  close() {
    "$close_window" "Orvant konverter" 60 || fail "could not close the window"
    wait "$pid" || fail "the program ended with an error"
  }

  # The options menu (Alt+B), lower-case digits (K); then killed as soon as
  # the file shows the choice.
  start
  xdotool key --delay 80 alt+b k
  for _ in $(seq 600); do
    grep -q "^lowerCase=true" "$settings" 2> /dev/null && break
    sleep 0.1
  done
  grep -q "^lowerCase=true" "$settings" || fail "the choice was not written to $settings"
  kill -9 "$pid"
  wait "$pid" 2> /dev/null
  # The X server ends the killed program window in its own time: the next
  # one must not be taken for it.
  for _ in $(seq 600); do
    xdotool search --onlyvisible --name "^Orvant konverter\$" > /dev/null 2>&1 || break
    sleep 0.1
  done
  echo "ok: a choice from the menu is written to the settings file at once"

  start "$work/three.bin"
  [ "$(memo_text)" = "$(printf "\t\tdb\t \$4d, \$5a, \$90")" ] || fail "the next run did not write lower-case digits: $text"
  close
  echo "ok: the next run, after a kill, writes the lines in the kept choice"

  # Random bytes in place of the file: the defaults, capitals. Copied
  # with the menu'"'"'s shortcut for copy all, with no selection.
  head -c 300 /dev/urandom > "$settings"
  start "$work/three.bin"
  [ "$(memo_text ctrl+shift+c)" = "$(printf "\t\tdb\t \$4D, \$5A, \$90")" ] || fail "a damaged settings file did not give the defaults, or copy all copied nothing: $text"
  close
  echo "ok: a damaged settings file gives the defaults; copy all reaches the clipboard"' sh "$1" "$2" "$work"
