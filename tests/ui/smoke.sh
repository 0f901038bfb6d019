#!/bin/sh
# Starts the real program under a virtual X server, waits for its window,
# closes it like a user would, and requires exit code 0.
# Usage: smoke.sh ORVANT CLOSE_WINDOW
set -u
exec "$(dirname "$0")/../support/with-xvfb" sh -c '
  "$1" &
  pid=$!
  if ! "$2" "Orvant konverter" 60; then
    kill "$pid"
    exit 1
  fi
  wait "$pid"
  code=$?
  echo "orvant exited with $code"
  exit "$code"' sh "$1" "$2"
