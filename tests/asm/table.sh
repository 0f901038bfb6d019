# Sourced by roundtrip.sh and forms.sh: their tables' rows, and a folder of
# their own to work in.

# table_row TABLE NAME: prints NAME's row of TABLE (comments skipped), or
# fails with a message when there is none.
table_row() {
  local row
  row=$(grep -v '^#' "$1" | awk -F '\t' -v name="$2" '$1 == name' || true)
  if [ -z "$row" ]; then
    echo "no row $2 in $(basename "$1")" >&2
    return 2
  fi
  printf '%s\n' "$row"
}

# work_folder PREFIX: makes a temporary folder, removed when the script
# exits, and sets work to it.
work_folder() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/orvant-$1-XXXXXX")
  trap 'rm -rf "$work"' EXIT
}
