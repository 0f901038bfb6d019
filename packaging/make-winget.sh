#!/usr/bin/env bash
# Fills in the winget manifest (version, installer and locale files) for
# the two installers: their SHA-256, product codes and addresses.
# Usage: make-winget.sh VERSION X64_MSI X86_MSI OUT_DIR
# The installers' addresses are ORVANT_RELEASE_URL/orvant-VERSION-ARCH.msi;
# set ORVANT_RELEASE_URL to where the release is published.
set -euo pipefail
version=$1 x64=$2 x86=$3 out=$4
here=$(realpath "$(dirname "$0")")
url=${ORVANT_RELEASE_URL:-https://github.com/orvant/konverter/releases/download/v$version}
product() { msiinfo export "$1" Property | tr -d '\r' | awk -F '\t' '$1 == "ProductCode" { print $2 }'; }
sha() { sha256sum "$1" | cut -d ' ' -f 1 | tr a-f A-F; }
dir=$out/manifests/o/Orvant/Konverter/$version
mkdir -p "$dir"
for template in "$here"/winget/*.yaml.in; do
  sed -e "s|@VERSION@|$version|g" -e "s|@URL@|$url|g" \
      -e "s|@SHA256_X64@|$(sha "$x64")|g" -e "s|@SHA256_X86@|$(sha "$x86")|g" \
      -e "s|@PRODUCT_X64@|$(product "$x64")|g" -e "s|@PRODUCT_X86@|$(product "$x86")|g" \
      "$template" > "$dir/$(basename "$template" .in)"
done
echo "winget manifest: $dir"
