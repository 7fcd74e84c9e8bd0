#!/usr/bin/env bash
# Makes docs/screenshot.png and docs/screenshot-marks.png, the README's pictures of a game in progress, the
# second with the colours' marks on the balls, and docs/screenshot-dark.png, the game under Breeze Dark with the
# About box open (on an X server of its own, by tools/scheme-shots.sh).
# Usage: tools/make-screenshot.sh [build folder, default "build"].
set -euo pipefail

# shellcheck source=SCRIPTDIR/build-folder.sh
. "$(dirname "$0")/build-folder.sh" "${1:-build}"
cmake --build "$build" --target gemrow-screenshot
mkdir -p "$root/docs"
QT_QPA_PLATFORM=offscreen "$build/gemrow-screenshot" "$root/docs/screenshot.png"
QT_QPA_PLATFORM=offscreen "$build/gemrow-screenshot" --marks "$root/docs/screenshot-marks.png"
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
"$root/tools/scheme-shots.sh" "$shots" "$build" >/dev/null
cp "$shots/breeze-dark/Desktop.png" "$root/docs/screenshot-dark.png"
echo "Wrote $root/docs/screenshot.png, $root/docs/screenshot-marks.png and $root/docs/screenshot-dark.png"
