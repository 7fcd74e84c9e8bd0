#!/usr/bin/env bash
# Makes docs/screenshot.png and docs/screenshot-marks.png, the README's pictures of a game in progress, the
# second with the colours' marks on the balls.
# Usage: tools/make-screenshot.sh [build folder, default "build"].
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-build}"
case "$build" in
  /*) ;;
  *) build="$root/$build" ;;
esac

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --target gemrow-screenshot
mkdir -p "$root/docs"
QT_QPA_PLATFORM=offscreen "$build/gemrow-screenshot" "$root/docs/screenshot.png"
QT_QPA_PLATFORM=offscreen "$build/gemrow-screenshot" --marks "$root/docs/screenshot-marks.png"
echo "Wrote $root/docs/screenshot.png and $root/docs/screenshot-marks.png"
