#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite headless.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
build="${VELMORA_BUILD_DIR:-$root/build}"
werror=OFF
if [[ "${CI:-}" == true ]]; then werror=ON; fi
VELMORA_BUILD_DIR="$build" "$root/scripts/build.sh" -DVELMORA_WERROR=$werror "$@"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 300
