#!/usr/bin/env bash
# Start-up time, memory, idle CPU and the first sound cue's delay of the game against three floors, in one run,
# on X11 and on Wayland: the bare Qt window (bench/ui/BareWindow.cpp), the same without Qt Multimedia, and
# Debian's sgt-samegame.
# Usage: tools/measure-startup.sh [build dir, default build] [runs per program, default 7] [game's language: ru
# (the default) or en]
# A relative build dir is looked up from the current directory first, then from the source tree.
# Everything runs on a private Xvfb, a private headless Weston and a private PulseAudio null sink
# (tools/with-null-audio.sh); the launches are interleaved, one program on one display server at a time, and
# the figures are medians. See tools/measure-startup.py.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-build}
runs=${2:-7}
language=${3:-ru}
case "$build" in
  /*) ;;
  *) if [ -d "$build" ]; then build=$(cd "$build" && pwd); else build="$root/$build"; fi ;;
esac
if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]] || ! [[ "$language" =~ ^(ru|en)$ ]]; then
  echo "usage: $0 [build dir] [runs per program] [ru|en]" >&2
  exit 2
fi

for program in "$build/gemrow" "$build/gemrow-bare-window" "$build/gemrow-bare-window-silent"; do
  if ! [ -x "$program" ]; then
    echo "missing $program: build the targets gemrow, gemrow-bare-window and gemrow-bare-window-silent first" >&2
    exit 1
  fi
done
need() {
  if ! command -v "$1" >/dev/null && ! [ -x "$1" ]; then
    echo "$1 is missing (Debian package $2; tools/install-deps.sh developer installs it)" >&2
    exit 1
  fi
}
need Xvfb xvfb
need weston weston
need parec pulseaudio-utils
need pulseaudio pulseaudio
need python3 python3
need /usr/games/sgt-samegame sgt-puzzles
# Read whole before grep looks: under pipefail, grep -q leaving early would kill ldconfig with SIGPIPE, and a
# library that is there would be reported missing.
if ! grep -q 'libXtst\.so\.6' <<<"$(ldconfig -p)"; then
  echo "libXtst.so.6 is missing (Debian package libxtst6)" >&2
  exit 1
fi

exec "$root/tools/with-null-audio.sh" python3 "$root/tools/measure-startup.py" "$root" "$build" "$runs" "$language"
