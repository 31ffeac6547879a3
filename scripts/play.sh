#!/usr/bin/env bash
# Installs what is missing, builds and starts the game. Extra arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
VELMORA_TESTS_FLAG=(-DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF)
VELMORA_BUILD_DIR="${VELMORA_BUILD_DIR:-$root/build-play}" "$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release "${VELMORA_TESTS_FLAG[@]}"
exec "${VELMORA_BUILD_DIR:-$root/build-play}/app/velmora" "$@"
