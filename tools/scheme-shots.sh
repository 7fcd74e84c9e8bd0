#!/usr/bin/env bash
# Pictures of every window under the light scheme and under each desktop colour scheme in tests/support/schemes,
# as a KDE Plasma desktop gives them: on an X server of its own (Xvfb), with the scheme's kdeglobals, which Qt's
# own KDE theme reads. One folder per scheme: light/, breeze-dark/, high-contrast/.
# Usage: tools/scheme-shots.sh <output folder> [build folder, default "build"].
set -euo pipefail

out="${1:?usage: $0 <output folder> [build folder]}"
# shellcheck source=SCRIPTDIR/build-folder.sh
. "$(dirname "$0")/build-folder.sh" "${2:-build}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

cmake --build "$build" --target gemrow-screenshot
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT

shots() { # name [environment...]
  local name=$1
  shift
  rm -rf "${out:?}/$name"
  "$root/tests/ui/run-under-xvfb.sh" env -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE "$@" \
    "$build/gemrow-screenshot" --windows "$out/$name" "$build/gemrow.html"
}

# No desktop named: Qt's own light palette.
shots light -u XDG_CURRENT_DESKTOP -u KDE_SESSION_VERSION -u KDE_FULL_SESSION
for scheme in "$root"/tests/support/schemes/*.kdeglobals; do
  name=$(basename "$scheme" .kdeglobals)
  mkdir -p "$config/$name"
  cp "$scheme" "$config/$name/kdeglobals"
  shots "$name" XDG_CONFIG_HOME="$config/$name" XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true
done
echo "Wrote $out/light, $(for s in "$root"/tests/support/schemes/*.kdeglobals; do printf '%s ' "$(basename "$s" .kdeglobals)"; done)"
