#!/usr/bin/env bash
# Builds Gemrow and runs every test three ways: the whole suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzz targets for a few seconds each (when clang++ is present), and last the
# release build with its tests and benchmarks. Exits non-zero on any failure or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
export QT_QPA_PLATFORM=offscreen

# Any report stops the program that makes it, so the test fails. Leaks are reported too, except those of the
# third-party libraries listed in tools/lsan.supp.
export ASAN_OPTIONS="halt_on_error=1:print_stacktrace=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"

echo "=== Sanitized build (AddressSanitizer, UndefinedBehaviorSanitizer) ==="
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
  -DGEMROW_SANITIZE=ON -DGEMROW_BUILD_BENCH=OFF
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure

if command -v clang++ >/dev/null; then
  echo "=== Fuzz targets (clang, libFuzzer) ==="
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DGEMROW_FUZZ=ON -DGEMROW_BUILD_BENCH=OFF
  cmake --build build-fuzz --target gemrow_fuzzers
  ctest --test-dir build-fuzz --output-on-failure
else
  echo "=== No clang++: the fuzz targets only replay their corpora in the builds above and below ==="
fi

echo "=== Release build ==="
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
ctest --test-dir build --output-on-failure
