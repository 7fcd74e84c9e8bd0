#!/usr/bin/env bash
# Builds and runs Gemrow's tests.
#   ./test.sh          the everyday run: one build (build/) of the game, the tests, the fuzz-corpus replays
#                      and the benchmarks (compiled, not run), then every test but the slow ones labelled
#                      "full" (the Debian package) in parallel on all cores.
#   ./test.sh --full   what CI runs: every test of that build, then the whole suite again under AddressSanitizer,
#                      UndefinedBehaviorSanitizer and LeakSanitizer (build-sanitize/), then the libFuzzer
#                      targets (build-fuzz/, clang); warnings in the project's own code are errors in both.
# Exits non-zero on any failure or sanitizer report; each run ends with ctest's summary.
set -euo pipefail
cd "$(dirname "$0")"

full=0
case "${1:-}" in
  "") ;;
  --full) full=1 ;;
  *) echo "usage: $0 [--full]" >&2; exit 2 ;;
esac

tools/install-deps.sh developer
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# suite DIR [CTEST_ARGS...]; a selection that finds no test fails, as a lost folder or a misspelt label would
# otherwise pass with nothing run.
suite() {
  local dir=$1
  shift
  ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$jobs" "$@"
}

echo "=== Build (build/) ==="
cmake --preset developer >/dev/null
cmake --build build
if [ "$full" -eq 0 ]; then
  suite build -LE full
  exit 0
fi

echo "=== Tests ==="
# Here a test that lacks its tools (Weston, for the Wayland tests) fails instead of skipping.
export GEMROW_FULL_RUN=1
suite build

# Any report stops the program that makes it, so the test fails. Leaks are reported too, except those of the
# third-party libraries listed in tools/lsan.supp.
export ASAN_OPTIONS="halt_on_error=1:print_stacktrace=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"

echo "=== Sanitized build and tests (build-sanitize/) ==="
cmake --preset sanitize >/dev/null
cmake --build build-sanitize
suite build-sanitize -LE full # the package is built once, from the everyday build

echo "=== Fuzz targets (build-fuzz/, clang, libFuzzer) ==="
cmake --preset fuzz >/dev/null
cmake --build build-fuzz --target gemrow_fuzzers
suite build-fuzz
