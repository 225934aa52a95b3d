#!/usr/bin/env bash
# build.sh PRESET [TARGET]: installs the packages that the game and its tests need, and builds.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
preset=$1

mapfile -t packages < <(sed 's/#.*//' tools/packages.txt | xargs -n 1)
tools/install-packages.sh "${packages[@]}"

[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" --target "${2:-all}" --parallel "$(nproc)"
