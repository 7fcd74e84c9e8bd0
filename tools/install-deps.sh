#!/usr/bin/env bash
# Installs the Debian packages Gemrow needs; asks for nothing when all are present.
#   tools/install-deps.sh player      what building and running the game needs (./run.sh)
#   tools/install-deps.sh developer   that, and what the tests, benchmarks and tools need (./test.sh)
set -euo pipefail

# Building and running the game: compiler, build tools, Qt (with its private headers, through which the zoom
# rescales the windows), Qt's translation tools (which build the game's catalogues), and the fonts and Qt's own
# translations the windows use.
player=(
  g++ cmake ninja-build
  qt6-base-dev qt6-base-private-dev qt6-multimedia-dev qt6-qpa-plugins qt6-wayland qt6-translations-l10n
  qt6-tools-dev qt6-l10n-tools
  fonts-liberation fonts-dejavu-core fonts-wine
)
# Tests, fuzzing, benchmarks, the whole-program checks under Xvfb and the Wayland tests under a headless Weston;
# the desktop entry's and the metainfo file's validators; the Debian package (dpkg-shlibdeps, and file, which
# CPack runs to find the programs), lintian, which checks it as Debian does, hardening-check (devscripts), and
# faketime and diffoscope, with which it is built twice and compared; the private sound server with a
# null sink (tools/with-null-audio.sh), the start-up measurement's X input driver and its peer program; and the
# screen reader the full run plays a game under (Orca, the AT-SPI bus, a window manager, a D-Bus session, keys).
developer=(
  "${player[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
  clang libclang-rt-14-dev
  xvfb xauth x11-utils weston
  desktop-file-utils appstream
  dpkg-dev file lintian devscripts faketime diffoscope-minimal
  python3 libxtst6 pulseaudio pulseaudio-utils sgt-puzzles
  orca at-spi2-core openbox dbus-daemon xdotool
)

case "${1:-}" in
  player) packages=("${player[@]}") ;;
  developer) packages=("${developer[@]}") ;;
  *) echo "usage: $0 player|developer" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  # Read whole before grep looks (a pipe into grep -q fails under pipefail when grep leaves early).
  if ! grep -q 'install ok installed' <<<"$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
