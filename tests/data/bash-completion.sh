#!/usr/bin/env bash
# Completes bin2db's command lines with the bash completion script, as bash
# does when Tab is pressed, and checks what it offers.
# Usage: bash-completion.sh SCRIPT BIN2DB
# (BIN2DB answers --list-syntaxes for the syntax names.)
set -u
source "$1"
bin2db=$2
failures=0
complete_line() {  # complete_line WORD... : the last word is being completed
  COMP_WORDS=("$bin2db" "${@:2}")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _bin2db
  [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' ' -
}
expect() {  # expect WANTED WORD...
  local wanted=$1; shift
  local got
  got=$(complete_line "$@")
  if [ "$got" = "$wanted" ]; then
    echo "ok: '$*' -> '$got'"
  else
    echo "FAILED: '$*' gave '$got', not '$wanted'"
    failures=$((failures + 1))
  fi
}
work=$(mktemp -d "${TMPDIR:-/tmp}/orvant-complete-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" && touch game.rom gfx.bin

expect "--per-line" bin2db --per-
expect "--crlf" bin2db --cr
expect "--label --length --lf --list-syntaxes --little-endian --lower" bin2db --l
expect "c ca65" bin2db --syntax c
expect "dasm db" bin2db --syntax d
expect "bin" bin2db --base b
expect "game.rom gfx.bin" bin2db -n 8 g
expect "gfx.bin" bin2db -o gf
expect "" bin2db -n 1
expect "--reverse" bin2db --rev
expect "game.rom gfx.bin" bin2db -r g
echo "bash completion: $((11 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
