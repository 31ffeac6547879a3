#!/usr/bin/env bash
# Builds the save loader's fuzz target with clang (into build-fuzz/, or $VELMORA_FUZZ_BUILD_DIR)
# and runs every input of its seed corpus through it once: no fuzzing, so a regression on an
# input that once crashed shows at once. Needs clang and its runtime (scripts/deps.sh installs
# the runtime with VELMORA_FUZZ_PACKAGES=1).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELMORA_FUZZ_BUILD_DIR:-$root/build-fuzz}"
VELMORA_FUZZ_PACKAGES=1 "$root/scripts/deps.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORA_FUZZ=ON -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF "$@"
cmake --build "$build" --parallel "${VELMORA_BUILD_JOBS:-$(nproc)}" --target save_loader_fuzz
corpus="$root/fuzz/corpus/save_loader"
count=$(find "$corpus" -type f | wc -l)
# Each file given by name is run once; any crash, leak or undefined behaviour fails the run.
find "$corpus" -type f -print0 | sort -z | xargs -0 "$build/fuzz/save_loader_fuzz" -rss_limit_mb=2048 2> "$build/replay.log" ||
  { tail -n 60 "$build/replay.log"; echo "fuzz corpus replay: an input failed (log above)"; exit 1; }
echo "fuzz corpus replay: every one of $count inputs read cleanly"
