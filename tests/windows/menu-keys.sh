#!/usr/bin/env bash
# The menus of the real orvant.exe from the keyboard, as a person uses
# them: X key presses (xdotool) on a virtual display, through Wine and the
# program's own message loop; the clipboard shows what the menus did. Short
# enough for the emulated 32-bit machine; real-keys.sh goes further on x64.
# Usage: menu-keys.sh ORVANT_EXE WINE   (inside an X session, WINEPREFIX set)
set -euo pipefail
exe=$1 wine=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/orvant-menus-XXXXXX")
trap 'rm -rf "$work"' EXIT
printf 'MZ\220' > "$work/three.bin"

fail() {
  echo "FAILED: $*"
  kill "$pid" 2> /dev/null
  exit 1
}
# Each wait is for a condition, polled; its limit of five minutes, for an
# emulated machine, only ends a run whose condition never comes.
patience=3000  # tenths of a second
window() { xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | head -n 1; }
wait_for() {  # the window appears, and has the keyboard (no window manager here)
  local id
  for _ in $(seq $patience); do
    id=$(window "$1")
    if [ -n "$id" ]; then
      xdotool windowfocus "$id" 2> /dev/null || true
      [ "$(xdotool getwindowfocus 2> /dev/null)" = "$id" ] && return 0
    fi
    sleep 0.1
  done
  return 1
}
key() { xdotool key --delay 80 "$@"; }
clipboard_after() {  # clipboard_after KEYS...: the clipboard once the keys have copied
  local text
  printf 'no copy yet' | xclip -i -selection clipboard > /dev/null 2>&1
  key "$@"
  for _ in $(seq $patience); do
    text=$(xclip -o -selection clipboard 2> /dev/null || true)
    [ "$text" != "no copy yet" ] && break
    sleep 0.1
  done
  printf '%s' "$text"
}

# Start from no kept choices, with the file loaded.
"$wine" reg delete 'HKCU\Software\Orvant\Konverter' /f > /dev/null 2>&1 || true
"$wine" "$exe" "Z:${work//\//\\}\\three.bin" & pid=$!
wait_for "Orvant konverter" || fail "the window did not appear"

# Alt alone selects the menu bar, Right moves to the edit menu, Down opens
# it at copy all, Enter runs it. Wine hands the clipboard to X with LF.
[ "$(clipboard_after alt Right Down Return)" = "$(printf '\t\tdb\t $4D, $5A, $90')" ] ||
  fail "Alt, Right, Down and Enter did not copy the lines"
echo "ok: Alt, Right, Down and Enter run copy all"

# Alt+B, K ticks lower-case digits; Ctrl+O loads through the dialog; the
# shortcut Ctrl+Shift+C copies.
key alt+b k ctrl+o
wait_for "Open" || fail "Ctrl+O opened no file dialog"
xdotool type --delay 30 "Z:${work//\//\\}\\three.bin"
key Tab Return
wait_for "Orvant konverter" || fail "the file dialog did not close"
[ "$(clipboard_after ctrl+shift+c)" = "$(printf '\t\tdb\t $4d, $5a, $90')" ] ||
  fail "Alt+B, K and Ctrl+O did not load lower-case lines, or Ctrl+Shift+C did not copy them"
echo "ok: Alt+B, K ticks lower case; Ctrl+O loads; Ctrl+Shift+C copies"

# Alt+F4 ends the program, normally.
key alt+F4
for _ in $(seq $patience); do kill -0 "$pid" 2> /dev/null || break; sleep 0.1; done
wait "$pid" || fail "orvant.exe ended with $?"
echo "ok: Alt+F4 ends the program, exit status 0"
