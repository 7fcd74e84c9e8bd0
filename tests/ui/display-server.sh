# Sourced by run-under-xvfb.sh and run-under-weston.sh: what starting a display server of a test's own takes.
# shellcheck shell=bash

# require TOOL PACKAGE KIND: without TOOL the test is skipped (exit 77), except in the full run
# (GEMROW_FULL_RUN=1), where that is a failure.
require() {
  if command -v "$1" >/dev/null; then
    return
  fi
  if [ "${GEMROW_FULL_RUN:-0}" = 1 ]; then
    echo "$1 is missing (Debian package $2): the $3 tests cannot run" >&2
    exit 1
  fi
  echo "$1 is missing (Debian package $2): skipped"
  exit 77
}

# did_not_start SERVER LOG: the test fails with what the server wrote.
did_not_start() {
  echo "$1 did not start:" >&2
  cat "$2" >&2
  exit 1
}
