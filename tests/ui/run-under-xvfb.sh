#!/usr/bin/env bash
# Runs a test program on an X server of its own (Xvfb). The server picks a free display itself and tells it
# through -displayfd, so such tests run side by side. Without Xvfb the test is skipped (exit 77), except in the
# full run (GEMROW_FULL_RUN=1), where that is a failure.
set -euo pipefail
# shellcheck source=SCRIPTDIR/display-server.sh
. "$(dirname "$0")/display-server.sh"
require Xvfb xvfb X11

runtime=$(mktemp -d)
mkfifo "$runtime/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$runtime/display" >"$runtime/xvfb.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$runtime"' EXIT

display=""
read -r -t 20 display <"$runtime/display" || true
[ -n "$display" ] || did_not_start Xvfb "$runtime/xvfb.log"

# Under AddressSanitizer the strict string checks stay on but for the X11 keyboard set-up (libxkbcommon-x11),
# whose strndup of a name ends its reply buffer.
env DISPLAY=":$display" QT_QPA_PLATFORM=xcb \
  ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"} "$@"
