#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Arguments go to CTest.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

tools/build.sh release
ctest --preset release --parallel "$(nproc)" "$@"
