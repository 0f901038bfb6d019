#!/usr/bin/env bash
# Types on the real orvant.exe as a person does: X key presses (xdotool) on
# a virtual display, through Wine and the program's own message loop. The
# clipboard shows what the text area holds.
# Usage: real-keys.sh ORVANT_EXE WINE CLOSE_WINDOW   (inside an X session)
set -euo pipefail
exe=$1 wine=$2 close_window=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/orvant-keys-XXXXXX")
trap 'rm -rf "$work"' EXIT
printf 'MZ\220' > "$work/three.bin"
# Wine hands the clipboard to X with LF line ends.
expected=$(printf '\t\tdb\t $4D, $5A, $90\n')

fail() {
  echo "FAILED: $*"
  [ -n "${ORVANT_SHOT:-}" ] && import -window root "$ORVANT_SHOT" 2> /dev/null
  kill "$pid" 2> /dev/null
  exit 1
}
# Every wait below is for a condition, polled every 0.1 s; its limit of a
# minute only ends a run whose condition never comes, so a busy machine
# slows the run down but does not fail it. The keys are processed in the
# order they are sent: a condition that a later key brings about shows
# that the earlier ones were taken.
patience=600  # tenths of a second
window() { xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | head -n 1; }
# There is no window manager on the virtual display: give a window that
# appears the keyboard, as a window manager does, and wait until it has it.
wait_for() {  # wait_for TITLE: the window appears, and has the keyboard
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
gone() {  # gone TITLE: no window TITLE is left
  for _ in $(seq $patience); do
    [ -z "$(window "$1")" ] && return 0
    sleep 0.1
  done
  return 1
}
key() { xdotool key --delay 80 "$@"; }
memo_text() {  # everything in the text area, through the clipboard
  local text
  # A mark in the clipboard first: the copy has come when it is gone.
  # xclip stays to serve the mark until another program takes the
  # clipboard, so it must not hold this substitution's output open: a copy
  # that never comes would wait for it for ever instead of failing.
  printf 'no copy yet' | xclip -i -selection clipboard > /dev/null 2>&1
  key ctrl+Home shift+ctrl+End ctrl+c
  for _ in $(seq $patience); do
    text=$(xclip -o -selection clipboard 2> /dev/null || true)
    [ "$text" != "no copy yet" ] && break
    sleep 0.1
  done
  printf '%s' "$text"
}

choose_three() {  # in the open file dialog: three.bin typed, then Open
  xdotool type --delay 30 "Z:${work//\//\\}\\three.bin"
  # The name box may show its completion list, which would take an Enter
  # and leave the dialog open. Tab leaves the box, which closes the list;
  # Enter on the next control presses the dialog's default button, Open.
  key Tab Return
  gone "Open" || fail "the file dialog stayed open"
  wait_for "Orvant konverter"
}

# The program keeps its choices in the user's registry: start from none.
"$wine" reg delete 'HKCU\Software\Orvant\Konverter' /f > /dev/null 2>&1 || true

"$wine" "$exe" & pid=$!
wait_for "Orvant konverter" || fail "the window did not appear"

# Button1 has the focus at start: Space opens the file dialog.
key space
wait_for "Open" || fail "Space at start opened no file dialog"
choose_three
echo "ok: Space on Button1 at start loads through the dialog"

# The focus came back to Button1: Tab reaches Memo1, which holds the lines.
key Tab
[ "$(memo_text)" = "$expected" ] || fail "Tab after the dialog did not reach the lines"
echo "ok: the focus comes back after the dialog; Tab reaches Memo1"

# Esc in Memo1 closes nothing: the copy after it shows that it was taken.
key Escape
[ "$(memo_text)" = "$expected" ] || fail "Esc in Memo1 changed the lines, or closed the window"
kill -0 "$pid" 2> /dev/null && [ -n "$(window "Orvant konverter")" ] || fail "Esc in Memo1 closed the window"
echo "ok: Esc in Memo1 closes nothing"

# Ctrl+End goes to the text's end, after its last line end: what is typed
# there is a line of its own, and Ctrl+Z takes it back.
key ctrl+End
xdotool type --delay 30 x
[ "$(memo_text)" = "$expected"$'\n'x ] || fail "Ctrl+End did not reach the end of the text"
key ctrl+z
[ "$(memo_text)" = "$expected" ] || fail "Ctrl+Z did not take back what was typed"
echo "ok: Ctrl+End reaches the text's end; Ctrl+Z takes back what was typed there"

# Tab leaves Memo1 for Edit1, typing no tab; Enter there opens nothing.
# A dialog opened by Enter would take the keys that follow, and the copy
# would not come back with the lines.
key Tab Return shift+Tab
[ "$(memo_text)" = "$expected" ] || fail "Tab typed into Memo1, Enter in Edit1 opened something, or Shift+Tab did not come back"
[ -z "$(window "Open")" ] || fail "Enter in Edit1 opened the file dialog"
echo "ok: Tab moves on to Edit1 and types nothing; Enter in Edit1 opens nothing; Shift+Tab comes back"

# Shift+Tab from Memo1 reaches Button1: Space opens the dialog again.
# Esc with the focus in the name box cancels it.
key shift+Tab space
wait_for "Open" || fail "Shift+Tab from Memo1 did not reach Button1"
key Escape
gone "Open" || fail "Esc did not cancel the file dialog"
wait_for "Orvant konverter"
echo "ok: Shift+Tab from Memo1 reaches Button1"

# The options through the menu bar, from the keyboard: Alt+B opens the
# options menu and K ticks lower-case digits; Alt+B, C opens the range
# dialog, where the label and the start are typed and Enter presses OK.
# Ctrl+O loads, as Button1 does, and the lines are what bin2db --label
# sprite --lower -s 1 writes.
range="Címke, rész, elhelyezés"
key alt+b k
key alt+b c
wait_for "$range" || fail "Alt+B, C opened no range dialog"
xdotool type --delay 30 sprite
key Tab
xdotool type --delay 30 1
key Return
gone "$range" || fail "Enter did not close the range dialog"
wait_for "Orvant konverter"
key ctrl+o
wait_for "Open" || fail "Ctrl+O opened no file dialog"
choose_three
key Tab
lines=$(printf 'sprite:\n\t\tdb\t $5a, $90\nsprite_end:\nsprite_size:\tequ\t2\n')
[ "$(memo_text)" = "$lines" ] || fail "the options chosen in the menu did not shape the lines"
echo "ok: options chosen in the menu and typed in its dialog shape the lines; Ctrl+O loads"

# Alt alone selects the menu bar, Right moves to the edit menu, Down opens
# it at its first item, copy all, and Enter runs it: the whole text
# reaches the clipboard without a selection.
printf 'no copy yet' | xclip -i -selection clipboard > /dev/null 2>&1
key alt Right Down Return
for _ in $(seq $patience); do
  [ "$(xclip -o -selection clipboard 2> /dev/null || true)" != "no copy yet" ] && break
  sleep 0.1
done
[ "$(xclip -o -selection clipboard 2> /dev/null)" = "$lines" ] || fail "copy all from the menu did not copy the lines"
echo "ok: Alt, Right, Down and Enter run copy all; the clipboard holds the lines"

"$close_window" "Orvant konverter" 60 || fail "could not close the window"
wait "$pid" || { echo "FAILED: orvant.exe ended with $?"; exit 1; }
echo "ok: closed by its close button, exit status 0"

# "orvant.exe FILE", as Open with starts it: the lines are there at once,
# in the choices of the last run: lower-case digits, but not the label and
# the start, which belonged to that file.
"$wine" "$exe" "Z:${work//\//\\}\\three.bin" & pid=$!
wait_for "Orvant konverter" || fail "the window did not appear with a file argument"
key Tab
lower=$(printf '\t\tdb\t $4d, $5a, $90\n')
[ "$(memo_text)" = "$lower" ] || fail "started with a file, Memo1 did not hold its lines in the kept choices"
echo "ok: started with a file argument, the window shows its lines in the choices of the last run"

# A choice is kept as soon as it is made: lower case unticked, then the
# program killed, and the next run writes capitals.
key alt+b k
for _ in $(seq $patience); do
  [ "$("$wine" reg query 'HKCU\Software\Orvant\Konverter' /v lowerCase 2> /dev/null | grep -c false)" = 1 ] && break
  sleep 0.1
done
kill -9 "$pid" 2> /dev/null
wait "$pid" 2> /dev/null || true
gone "Orvant konverter" || fail "the killed program's window stayed"
# The Wine server ends with the killed program's session, and the next run
# starts a new one: a program started while the server still tears the
# killed one down can crash in Wine (seen once: a page fault at its start).
# The choice is the server's already, which keeps it on the disk.
"$(dirname "$wine")/wineserver" -k 2> /dev/null || true
"$(dirname "$wine")/wineserver" -w 2> /dev/null || true
"$wine" "$exe" "Z:${work//\//\\}\\three.bin" & pid=$!
wait_for "Orvant konverter" || fail "the window did not appear after the kill"
key Tab
[ "$(memo_text)" = "$expected" ] || fail "the choice made before the kill was not kept"
echo "ok: a choice made just before the program was killed is kept"
"$close_window" "Orvant konverter" 60 || fail "could not close the window"
wait "$pid" || { echo "FAILED: orvant.exe ended with $?"; exit 1; }
