#!/usr/bin/env bash
# The installer of one architecture under Wine, as a user meets it:
# installed silently, its files, Start menu entry, "Open with" command,
# PATH entry and entry in the installed programs checked; the registered
# command starts the installed orvant.exe with a file, whose lines the
# window copies; the installed bin2db.exe writes the Linux bin2db's bytes;
# the same version installed again and then a higher one leave one entry;
# removed silently, nothing of it remains.
# Usage: installer.sh MSI AGAIN_MSI HIGHER_MSI WINE LINUX_BIN2DB   (inside an X session, WINEPREFIX set)
#   AGAIN_MSI: the same version built once more; HIGHER_MSI: a higher one.
#   The installers' names end in -VERSION-ARCH.msi (orvant-1.0.0-x64.msi).
set -euo pipefail
msi=$1 again=$2 higher=$3 wine=$4 linux_bin2db=$5
version_of() { basename "$1" | sed -E 's/^.*-([0-9]+\.[0-9]+\.[0-9]+)-[a-z0-9]+\.msi$/\1.0/'; }
version=$(version_of "$msi") higher_version=$(version_of "$higher")
wineserver=$(dirname "$wine")/wineserver
work=$(mktemp -d "${TMPDIR:-/tmp}/orvant-installer-XXXXXX")
trap 'rm -rf "$work"' EXIT
printf 'MZ\220\000\003' > "$work/five.bin"
failed=0
# What the real user's desktop menus hold now: Wine's menu builder, which
# the prefix's overrides turn off, would add the Start menu entry there.
desktop_menus() { find "$HOME/.local/share/applications" "$HOME/.config/menus" -print 2> /dev/null | LC_ALL=C sort; }
menus_before=$(desktop_menus)
check() {  # check WHAT COMMAND...: the command succeeds
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failed=1; fi
}
win() { "$wine" "$@" 2> /dev/null | tr -d '\r'; }
quiet() { "$@" > /dev/null 2>&1; }
msiexec() { "$wine" msiexec "$@" > /dev/null 2>&1; }
# The user's own places, as Windows paths and here.
programs_win=$(win cmd /c 'echo %LOCALAPPDATA%\Programs\Orvant konverter')
programs=$(win winepath -u "$programs_win")
menu=$(win winepath -u "$(win cmd /c 'echo %APPDATA%')")/Microsoft/Windows/Start\ Menu/Programs
open_key='HKCU\Software\Classes\Applications\orvant.exe\shell\open\command'
reg_value() { win reg query "$1" ${2:+/v "$2"} | awk -v name="${2:-(Default)}" '$1 == name { $1 = ""; $2 = ""; sub(/^  */, ""); print }'; }
entries() {  # the versions of the installed programs named Orvant konverter
  local root
  # Windows lists a user's installs under HKCU, Wine under HKLM.
  for root in HKCU HKLM; do
    win reg query "$root\Software\Microsoft\Windows\CurrentVersion\Uninstall" /s |
      awk '/^HKEY/ { key = $0 } $1 == "DisplayName" && /Orvant konverter/ { print key }'
  done | while read -r key; do
    reg_value "$key" DisplayVersion
  done
}
path_value() { reg_value 'HKCU\Environment' PATH; }

# From nothing installed and no kept choices, whatever an earlier run left.
msiexec /x "$(win winepath -w "$higher")" /qn || true
msiexec /x "$(win winepath -w "$msi")" /qn || true
"$wine" reg delete 'HKCU\Software\Orvant\Konverter' /f > /dev/null 2>&1 || true

# Installed silently.
check "installed silently" msiexec /i "$(win winepath -w "$msi")" /qn
for file in orvant.exe bin2db.exe orvant.ico LICENSE.txt README.txt; do
  check "$file installed" test -s "$programs/$file"
done
# The texts as Notepad shows them: every line ended by CR LF, and the
# README plain, without Markdown's pictures or fences.
crlf_only() { [ "$(grep -c $'\r$' "$1")" = "$(wc -l < "$1")" ]; }
check "LICENSE.txt ends its lines with CR LF" crlf_only "$programs/LICENSE.txt"
check "README.txt ends its lines with CR LF" crlf_only "$programs/README.txt"
check "README.txt is plain text" test -z "$(grep -E '!\[|^```' "$programs/README.txt")"
check "the Start menu entry" test -f "$menu/Orvant konverter.lnk"
command=$(reg_value "$open_key")
check "\"Open with\" starts orvant.exe with the file" test "$command" = "\"$programs_win\\orvant.exe\" \"%1\""
check "\"Open with\" for any file" quiet "$wine" reg query 'HKCU\Software\Classes\*\OpenWithList\orvant.exe'
check "one entry in the installed programs, $version" test "$(entries)" = "$version"
check "bin2db.exe's folder on the user's PATH" grep -qF ";$programs_win" <<< ";$(path_value)"

# A new command prompt finds bin2db (a new Wine session reads the PATH).
"$wineserver" -w
check "a new command prompt finds bin2db" grep -q "^bin2db .* ${version%.0}\$" <<< "$(win cmd /c 'bin2db --version')"

# The registered command, with a file for %1: the window shows its lines.
file_win=$(win winepath -w "$work/five.bin")
exe_win=${command#\"}
exe_win=${exe_win%%\"*}
"$wine" "$exe_win" "$file_win" & pid=$!
window() { xdotool search --onlyvisible --name '^Orvant konverter$' 2> /dev/null | head -n 1 || true; }
for _ in $(seq 3000); do
  id=$(window)
  if [ -n "$id" ]; then
    xdotool windowfocus "$id" 2> /dev/null || true
    [ "$(xdotool getwindowfocus 2> /dev/null)" = "$id" ] && break
  fi
  sleep 0.1
done
printf 'no copy yet' | xclip -i -selection clipboard > /dev/null 2>&1
xdotool key --delay 80 ctrl+shift+c
for _ in $(seq 3000); do
  lines=$(xclip -o -selection clipboard 2> /dev/null || true)
  [ "$lines" != "no copy yet" ] && break
  sleep 0.1
done
expected=$("$linux_bin2db" "$work/five.bin")
check "the registered command opens the file in the window" test "$lines" = "$expected"
[ "$lines" = "$expected" ] || printf '  copied:   %s\n  expected: %s\n' "$lines" "$expected"
xdotool key --delay 80 alt+F4
wait "$pid" || true

# The installed bin2db.exe writes the Linux bin2db's bytes.
check "the installed bin2db.exe writes bin2db's lines" \
  test "$(win "$programs_win\\bin2db.exe" --lf --syntax nasm "$file_win")" = "$("$linux_bin2db" --syntax nasm "$work/five.bin")"

# The same version again, as built once more, then a higher one: one
# entry, the higher. (Windows refuses the same version of another build
# when it is another product; its product code is the same.)
msiexec /i "$(win winepath -w "$again")" /qn || true
check "the same version again: one entry" test "$(entries)" = "$version"
check "a higher version installed silently" msiexec /i "$(win winepath -w "$higher")" /qn
check "a higher version replaces the older: one entry" test "$(entries)" = "$higher_version"
check "a higher version: one PATH entry" test "$(grep -o -F "$programs_win" <<< "$(path_value)" | wc -l)" = 1

# Removed silently: nothing of it remains.
check "removed silently" msiexec /x "$(win winepath -w "$higher")" /qn
check "no file remains" test ! -e "$programs"
check "no Start menu entry remains" test ! -e "$menu/Orvant konverter.lnk"
check "no \"Open with\" remains" test -z "$(reg_value "$open_key")"
check "no entry in the installed programs remains" test -z "$(entries)"
check "no PATH entry remains" test -z "$(grep -F "$programs_win" <<< "$(path_value)")"
check "nothing was written into the desktop's own menus" test "$(desktop_menus)" = "$menus_before"
exit "$failed"
