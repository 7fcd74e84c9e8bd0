#!/usr/bin/env bash
# Rebuilds the asset generator and rewrites the pictures, sounds and icons under resources/.
# Usage: tools/make-assets.sh [build folder, default "build"]. Commit the files it changes.
set -euo pipefail

# shellcheck source=SCRIPTDIR/build-folder.sh
. "$(dirname "$0")/build-folder.sh" "${1:-build}"
cmake --build "$build" -j2 --target gemrow-assets

# Start from empty folders so an asset the generator no longer makes does not linger.
rm -f "$root"/resources/bitmaps/*.bmp "$root"/resources/sounds/*.wav "$root"/resources/icon/gemrow.ico
rm -f "$root"/resources/icons/hicolor/*/apps/*.png
"$build/gemrow-assets" "$root/resources"
echo "Assets written to $root/resources"
