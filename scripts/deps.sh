#!/usr/bin/env bash
# Installs the Debian packages Velmora needs that are not yet on this machine.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core librsvg2-dev
  libfluidsynth-dev timgm6mb-soundfont
  zlib1g-dev libdeflate-dev libpugixml-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # The playthrough in a real window runs under Xvfb in the test suite.
  xvfb xauth
)
# Fuzzing needs clang and its runtime.
if [[ "${VELMORA_EXTRA_PACKAGES:-}" == 1 ]]; then
  PACKAGES+=(clang libclang-rt-14-dev)
fi

# The fuzz target links clang's own runtime, which Debian packages apart from clang itself.
if [[ "${VELMORA_FUZZ_PACKAGES:-}" == 1 ]] && command -v clang++ >/dev/null 2>&1; then
  clang_major="$(clang++ -dumpversion | cut -d. -f1)"
  PACKAGES+=("libclang-rt-${clang_major}-dev")
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
