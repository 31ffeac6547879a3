#!/usr/bin/env bash
# Configures and builds Velmora into build/ (or $VELMORA_BUILD_DIR) with the given CMake options.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELMORA_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja "$@"
# VELMORA_JOBS caps the parallel jobs on a shared machine; every core by default.
cmake --build "$build" --parallel "${VELMORA_JOBS:-$(nproc)}"
