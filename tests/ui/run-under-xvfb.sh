#!/usr/bin/env bash
# Runs a test program on an X server of its own (Xvfb). The server picks a free display itself and tells it
# through -displayfd, so such tests run side by side. Without Xvfb the test is skipped (exit 77), except in the
# full run (GEMROW_FULL_RUN=1), where that is a failure.
set -euo pipefail

if ! command -v Xvfb >/dev/null; then
  if [ "${GEMROW_FULL_RUN:-0}" = 1 ]; then
    echo "Xvfb is missing (Debian package xvfb): the X11 tests cannot run" >&2
    exit 1
  fi
  echo "Xvfb is missing (Debian package xvfb): skipped"
  exit 77
fi

runtime=$(mktemp -d)
mkfifo "$runtime/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$runtime/display" >"$runtime/xvfb.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$runtime"' EXIT

display=""
read -r -t 20 display <"$runtime/display" || true
if [ -z "$display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$runtime/xvfb.log" >&2
  exit 1
fi

# Under AddressSanitizer the strict string checks stay on but for the X11 keyboard set-up (libxkbcommon-x11),
# whose strndup of a name ends its reply buffer.
env DISPLAY=":$display" QT_QPA_PLATFORM=xcb \
  ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"} "$@"
