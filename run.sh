#!/usr/bin/env bash
# Installs what is missing, builds the programs and starts SOMNIVA.
#   ./run.sh                   on a demonstration night, which lives in build/demo
#   ./run.sh NAME DIRECTORY    on your recording NAME.*, found in or below DIRECTORY
set -euo pipefail
root=$(dirname "$(realpath "$0")")

"$root/tools/install-packages.sh" --programs-only
[[ -e $root/build/bin/somniva ]] || echo "Building; the first time this takes a few minutes." >&2
mkdir -p "$root/build"
log=$root/build/run.log
if ! (cd "$root" && cmake --preset default -DBUILD_TESTING=OFF && cmake --build build) &>"$log"; then
    cat "$log" >&2
    exit 1
fi

(($# == 0)) || exec "$root/build/bin/somniva" "$@"
exec "$root/tools/demo/demo.sh" "$root/build/bin" "$root/build/demo"
