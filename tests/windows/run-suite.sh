#!/usr/bin/env bash
# Runs one Windows build's test suite under Wine on a virtual display: the
# CTest suite (window tests included), then bin2db.exe compared byte for
# byte with the Linux bin2db, then the menus typed on with real key presses
# (xdotool and xclip), then the installer. The Wine prefix is the build's
# own.
# Usage: [ORVANT_PREFIX_TAR=FILE] run-suite.sh WINDOWS_BUILD_DIR WINE LINUX_BIN2DB
set -euo pipefail
build=$1 wine=$2 linux_bin2db=$3
export WINEPREFIX="$PWD/$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
[ "$(basename "$wine")" = wine64 ] || export WINEARCH=win32
wineserver=$(dirname "$wine")/wineserver
# A Wine server outlives its programs for a while and keeps the display it
# started with: end it before each run on another display, and wait until
# it is gone: a program started while it ends connects to it, and loses it
# ("recvmsg: Connection reset by peer").
end_wine() {
  "$wineserver" -k 2> /dev/null || true
  "$wineserver" -w 2> /dev/null || true
}
end_wine
# A prefix made here is also written to ORVANT_PREFIX_TAR, when that is
# set, as it is before any test: making one takes minutes in the emulated
# 32-bit machine, and the caller keeps it for later checkouts.
kept=${ORVANT_PREFIX_TAR:+$(realpath -m "$ORVANT_PREFIX_TAR")}
if [ ! -d "$WINEPREFIX/drive_c" ]; then
  echo "Making the Wine prefix $WINEPREFIX"
  xvfb-run -a "$wine" wineboot -i > /dev/null 2>&1
  end_wine
  made=yes
fi
# The virtual display has no window manager. Wine would wait 2 s at each
# showing and hiding of a window for a manager's answer that never comes,
# which made most of the window tests' time: Wine draws the windows' frames
# itself instead, as Windows does.
if ! grep -q '"Managed"="N"' "$WINEPREFIX/user.reg"; then
  "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f > /dev/null 2>&1
  end_wine
fi
if [ -n "${made:-}" ] && [ -n "$kept" ]; then
  tar -C "$WINEPREFIX" -cf "$kept.part" . && mv "$kept.part" "$kept"
fi
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir "$build" --output-on-failure
end_wine
# One Wine server for all of bin2db.exe's runs, kept until it is ended, as
# one that ends itself a moment after its last program could go just as
# the next one connects.
"$wineserver" -p
tests/windows/compare-bin2db.sh "$linux_bin2db" "$build/cli/bin2db.exe" "$wine"
end_wine
# The menus typed on with real key presses.
xvfb-run -a -s "-screen 0 1024x768x24" tests/windows/menu-keys.sh "$build/win/orvant.exe" "$wine"
end_wine
# The installer: installed, used, upgraded and removed.
arch=$(basename "$build")
tests/support/with-xvfb tests/windows/installer.sh "$(ls "$build"/orvant-*-"$arch".msi)" \
  "$(ls "$build"/tests/again/orvant-*-"$arch".msi)" "$(ls "$build"/tests/higher/orvant-*-"$arch".msi)" \
  "$wine" "$linux_bin2db"
end_wine
