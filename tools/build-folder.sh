# Sourced by the tools' scripts that build a target: sets root, the repository's top folder, and build, the build
# folder named by the first argument (default "build", taken from root when relative), configured as a Release
# build first when it holds none.
# Usage: . "$(dirname "$0")/build-folder.sh" [build folder]
# shellcheck shell=bash
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-build}"
case "$build" in
  /*) ;;
  *) build="$root/$build" ;;
esac

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
