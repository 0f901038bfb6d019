#!/usr/bin/env bash
# The installer's tables, read back with msitools: the version, the upgrade
# code and the architecture, the files, the Start menu entry, the PATH
# entry and the icon of the installed programs' entry; and the winget
# manifest's installer entry for it: its SHA-256, product code and version.
# Usage: msi-tables.sh MSI ARCH VERSION WINGET_DIR   (VERSION: 1.0.0)
set -euo pipefail
msi=$1 arch=$2 version=$3 winget=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/orvant-msi-tables-XXXXXX")
trap 'rm -rf "$work"' EXIT
failed=0
check() {  # check WHAT EXPECTED ACTUAL
  if [ "$2" = "$3" ]; then echo "ok: $1"; else printf 'FAILED: %s\n  expected: %s\n  actual:   %s\n' "$1" "$2" "$3"; failed=1; fi
}
case $arch in
  x64) upgrade='{6A1D6A52-5F4B-4B47-9A51-0C3C3F1E8A64}' template='x64;1033' ;;
  x86) upgrade='{6A1D6A52-5F4B-4B47-9A51-0C3C3F1E8A86}' template='Intel;1033' ;;
esac
row() { tr -d '\r' < "$work/$1.idt" | awk -F '\t' -v key="$2" 'NR > 3 && $1 == key'; }
field() { row "$1" "$2" | cut -f "$3"; }
msidump -t -d "$work" "$msi" > /dev/null
check "the version" "$version.0" "$(field Property ProductVersion 2)"
check "the upgrade code" "$upgrade" "$(field Property UpgradeCode 2)"
check "the architecture" "$template" "$(msiinfo suminfo "$msi" | sed -n 's/^Template: //p')"
check "no administrator's rights asked for (per user)" 10 "$(msiinfo suminfo "$msi" | sed -n 's/^Source: \([0-9]*\).*/\1/p')"
check "the files" "LICENSE.txt README.txt bin2db.exe orvant.exe orvant.ico" \
  "$(awk -F '\t' 'NR > 3 { print $3 }' "$work/File.idt" | sed 's/^.*|//' | sort | tr '\n' ' ' | sed 's/ $//')"
check "the Start menu entry" "Orvant konverter" "$(awk -F '\t' 'NR > 3 { print $3 }' "$work/Shortcut.idt")"
check "the PATH entry" "=-PATH	[~];[INSTALLDIR]" "$(field Environment Path 2-3)"
check "the icon of the installed programs' entry" orvant.ico "$(field Property ARPPRODUCTICON 2)"
check "the icon in the package" orvant.ico "$(msiinfo streams "$msi" | grep -o 'orvant.ico' | head -n 1)"

# The winget manifest names this installer.
manifest=$winget/manifests/o/Orvant/Konverter/$version/Orvant.Konverter.installer.yaml
entry() { awk -v arch="$arch" '/- Architecture:/ { here = ($3 == arch) } here && $1 == "'"$1"':" { print $2 }' "$manifest" | tr -d "'"; }
check "winget: the version" "$version" "$(awk '$1 == "PackageVersion:" { print $2 }' "$manifest")"
check "winget: the installer's SHA-256" "$(sha256sum "$msi" | cut -d ' ' -f 1 | tr a-f A-F)" "$(entry InstallerSha256)"
check "winget: the product code" "$(field Property ProductCode 2)" "$(entry ProductCode)"
check "winget: the installer's address" "orvant-$version-$arch.msi" "$(basename "$(entry InstallerUrl)")"
exit "$failed"
