#!/usr/bin/env bash
# Runs a test program on a headless Wayland compositor of its own: a private runtime folder and socket, so such
# tests run side by side, as root too. Without Weston the test is skipped (exit 77), except in the full run
# (GEMROW_FULL_RUN=1), where that is a failure. GEMROW_WESTON_OUTPUT=<width>x<height> sizes the compositor's one
# output (Weston's own default otherwise).
set -euo pipefail
# shellcheck source=SCRIPTDIR/display-server.sh
. "$(dirname "$0")/display-server.sh"
require weston weston Wayland

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket="gemrow-test-$$"
output=()
if [ -n "${GEMROW_WESTON_OUTPUT:-}" ]; then
  output=(--width="${GEMROW_WESTON_OUTPUT%x*}" --height="${GEMROW_WESTON_OUTPUT#*x}")
fi
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" --idle-time=0 "${output[@]}" \
  >"$runtime/weston.log" 2>&1 &
weston=$!
trap 'kill "$weston" 2>/dev/null; wait "$weston" 2>/dev/null; rm -rf "$runtime"' EXIT

for _ in $(seq 200); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$weston" 2>/dev/null || break
  sleep 0.05
done
[ -S "$runtime/$socket" ] || did_not_start weston "$runtime/weston.log"

XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@"
