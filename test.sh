#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   ./test.sh             the optimised build, in build/
#   ./test.sh sanitize    under the address and undefined-behaviour sanitizers, in build-sanitize/
# Further arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")"

preset=${1:-default}
tools/install-packages.sh
cmake --preset "$preset" -DBUILD_TESTING=ON "${@:2}"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
