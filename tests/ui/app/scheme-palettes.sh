#!/usr/bin/env bash
# For each scheme, the palette a program gets from Qt's own KDE theme on a Plasma desktop (an X server of its own,
# the desktop named KDE, the scheme's kdeglobals in XDG_CONFIG_HOME) and the palette the tests build from the
# same file offscreen: they must agree on every colour of every group.
# Usage: scheme-palettes.sh <gemrow-scheme-palette> <schemes folder>. Skipped (77) without Xvfb.
set -euo pipefail

dump=$1
schemes=$2
here="$(cd "$(dirname "$0")" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

checked=0
for scheme in "$schemes"/*.kdeglobals; do
  name=$(basename "$scheme" .kdeglobals)
  mkdir -p "$work/$name"
  cp "$scheme" "$work/$name/kdeglobals"
  status=0
  "$here/../run-under-xvfb.sh" env -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE XDG_CONFIG_HOME="$work/$name" \
    XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true "$dump" >"$work/$name.desktop" || status=$?
  [ "$status" -eq 0 ] || exit "$status"
  env -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE QT_QPA_PLATFORM=offscreen "$dump" --built "$scheme" >"$work/$name.built"
  # A desktop that did not take the scheme would give the light palette, which the built one is not.
  if grep -q "^Active Window #ffefefef$" "$work/$name.desktop"; then
    echo "$name: the desktop's palette is still the light one: Qt's KDE theme did not read the scheme" >&2
    exit 1
  fi
  if ! diff -u "$work/$name.desktop" "$work/$name.built"; then
    echo "$name: the tests' palette differs from Qt's (- Qt's KDE theme, + the tests')" >&2
    exit 1
  fi
  checked=$((checked + 1))
done
[ "$checked" -gt 0 ] || { echo "no scheme in $schemes" >&2; exit 1; }
echo "$checked schemes: the tests' palettes are Qt's"
