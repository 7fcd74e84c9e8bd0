#!/usr/bin/env bash
# Rebuilds the asset generator and rewrites the pictures, sounds and icons under resources/.
# Usage: tools/make-assets.sh [build folder, default "build"]. Commit the files it changes.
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
cmake --build "$build" -j2 --target gemrow-assets

# Start from empty folders so an asset the generator no longer makes does not linger.
rm -f "$root"/resources/bitmaps/*.bmp "$root"/resources/sounds/*.wav "$root"/resources/icon/gemrow.ico
rm -f "$root"/resources/icons/hicolor/*/apps/*.png
"$build/gemrow-assets" "$root/resources"
echo "Assets written to $root/resources"
