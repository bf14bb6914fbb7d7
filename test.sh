#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   ./test.sh             the optimised build, in build/
#   ./test.sh sanitize    under the address and undefined-behaviour sanitizers, in build-sanitize/
#   ./test.sh fuzz        the fuzz targets, built with clang in build-fuzz/, each run for
#                         FUZZ_SECONDS seconds (30 unless set); tools/fuzz.sh says more
# Further arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")"

preset=${1:-default}
build=build
[[ $preset == default ]] || build=build-$preset

# Prints each skipped test of the last run with the reason that it gave.
explain_skips() {
    local results=$build/Testing/Temporary/LastTest.log
    [[ -e $results ]] || return 0
    awk '/: Skipped$/ { reason = ""; skipping = 1; next }
         skipping && /^\[  SKIPPED \] / { print "Skipped " $4 ": " reason; skipping = 0; next }
         skipping { reason = reason (reason == "" ? "" : " ") $0 }' \
        "$results"
}

tools/install-packages.sh
cmake --preset "$preset" -DBUILD_TESTING=ON "${@:2}"
cmake --build --preset "$preset"
[[ $preset != fuzz ]] || exec tools/fuzz.sh
status=0
ctest --preset "$preset" --parallel "$(nproc)" || status=$?
explain_skips
exit "$status"
