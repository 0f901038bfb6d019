#!/usr/bin/env bash
# Makes the Windows installer of one architecture from packaging/orvant.wxs
# with wixl, then adds what wixl does not write: the PATH entry (the
# Environment table and its two actions).
# Usage: make-msi.sh ARCH ORVANT_EXE BIN2DB_EXE VERSION OUT
#   ARCH     x64 or x86
#   VERSION  the project's version, 1.0.0 (the product's is 1.0.0.0)
#   OUT      the .msi to write
set -euo pipefail
arch=$1 orvant=$2 bin2db=$3 version=$4.0 out=$5
here=$(realpath "$(dirname "$0")")
case $arch in
  x64) upgrade=6A1D6A52-5F4B-4B47-9A51-0C3C3F1E8A64 ;;
  x86) upgrade=6A1D6A52-5F4B-4B47-9A51-0C3C3F1E8A86 ;;
  *) echo "make-msi.sh: no architecture $arch" >&2; exit 2 ;;
esac
# The product's code follows from the version and the architecture: the
# same version installed again is the same product, never a second one.
product=$(python3 -c "import sys, uuid; print(str(uuid.uuid5(uuid.UUID('{$upgrade}'), sys.argv[1])).upper())" "$version")

work=$(mktemp -d "${TMPDIR:-/tmp}/orvant-msi-XXXXXX")
trap 'rm -rf "$work"' EXIT
# wixl takes the files by names relative to the description: all in one folder.
source=$(dirname "$here")
cp "$here/orvant.wxs" "$orvant" "$bin2db" "$source/win/orvant.ico" "$work/"
# The texts as Windows' own editors show them: plain, with CR LF.
sed 's/$/\r/' "$source/LICENSE" > "$work/LICENSE.txt"
sed 's/$/\r/' "$here/README.txt" > "$work/README.txt"
(cd "$work" && wixl -a "$arch" -o orvant.msi \
  -D Version="$version" -D ProductCode="$product" -D UpgradeCode="$upgrade" orvant.wxs)

# The install folder appended to the user's PATH, and taken out of it on
# removal ("=-": set on install, removed with the component; "[~];": after
# what the variable holds).
printf 'Environment\tName\tValue\tComponent_\ns72\tl255\tL255\ts72\nEnvironment\tEnvironment\n' > "$work/Environment.idt"
printf 'Path\t=-PATH\t[~];[INSTALLDIR]\tPrograms\n' >> "$work/Environment.idt"
msiinfo export "$work/orvant.msi" InstallExecuteSequence > "$work/InstallExecuteSequence.idt"
printf 'RemoveEnvironmentStrings\t\t3300\nWriteEnvironmentStrings\t\t5200\n' >> "$work/InstallExecuteSequence.idt"
msibuild "$work/orvant.msi" -i "$work/Environment.idt"
msibuild "$work/orvant.msi" -i "$work/InstallExecuteSequence.idt"
mv "$work/orvant.msi" "$out"
echo "$out: Orvant konverter $version for $arch ($(stat -c %s "$out") bytes)"
