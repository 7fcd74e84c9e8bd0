#!/usr/bin/env bash
# Runs each fuzz target for minutes instead of the test's few seconds, and reports how many inputs each survived.
#   tools/fuzz-long.sh [minutes per target, default 10] [target ...]   (targets: profile hall savedgame)
# The corpus each run grows is kept in build-fuzz/fuzz-long/<target>/corpus, so a later run goes on from
# it; the seed corpus in tests/fuzz/corpus is only read. A failing input lands in .../<target>/artifacts.
# FUZZ_JOBS=2 runs two targets at a time.
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=${1:-10}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(profile hall savedgame)
build=build-fuzz
jobs=${FUZZ_JOBS:-1}

command -v clang++ >/dev/null || { echo "clang++ is needed for the fuzz targets (tools/install-deps.sh)" >&2; exit 1; }
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DGEMROW_FUZZ=ON -DGEMROW_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target gemrow_fuzzers

export ASAN_OPTIONS="halt_on_error=1:print_stacktrace=1:detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"

run() {
  local target=$1 dir="$build/fuzz-long/$1"
  mkdir -p "$dir/corpus" "$dir/artifacts"
  "$build/fuzz_$target" -max_total_time=$((minutes * 60)) -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="$dir/artifacts/" "$dir/corpus" "tests/fuzz/corpus/$target" \
    >"$dir/log" 2>&1
}

declare -A status
pids=()
for target in "${targets[@]}"; do
  echo "fuzzing $target for $minutes minute(s)..."
  run "$target" &
  pids+=("$!:$target")
  if [ ${#pids[@]} -ge "$jobs" ]; then
    for p in "${pids[@]}"; do wait "${p%%:*}" && status[${p#*:}]=0 || status[${p#*:}]=$?; done
    pids=()
  fi
done
for p in "${pids[@]}"; do wait "${p%%:*}" && status[${p#*:}]=0 || status[${p#*:}]=$?; done

failed=0
printf '\n%-10s %14s %10s %8s  %s\n' target inputs exec/s corpus result
for target in "${targets[@]}"; do
  log="$build/fuzz-long/$target/log"
  inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  corpus=$(find "$build/fuzz-long/$target/corpus" -type f | wc -l)
  if [ "${status[$target]}" -eq 0 ]; then
    result=clean
  else
    result="FAILED (see $log)"
    failed=1
  fi
  printf '%-10s %14s %10s %8s  %s\n' "$target" "${inputs:-?}" "${speed:-?}" "$corpus" "$result"
done
exit $failed
