#!/usr/bin/env bash
# Builds the game alone (no tests, benchmarks or tools) and starts it. The build folder and compiler flags
# are ./test.sh's, so switching between the two rebuilds nothing of the game.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh player
cmake --preset player >/dev/null
cmake --build build --target gemrow
exec build/gemrow
