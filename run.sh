#!/usr/bin/env bash
# Builds Gemrow in Release mode and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target gemrow
exec build/gemrow
