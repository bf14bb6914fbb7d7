#!/usr/bin/env bash
# Installs those of tools/packages.txt that are missing; with --programs-only, not those that only
# the tests need.
set -euo pipefail

if ! command -v dpkg-query >/dev/null; then
    echo "Not a Debian system: install the equivalents of tools/packages.txt yourself." >&2
    exit 0
fi

wanted='1,$p'
[[ ${1:-} != --programs-only ]] || wanted='1,/^# Tests/p'

missing=()
while read -r package; do
    status=$(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null || true)
    grep -qx installed <<<"$status" || missing+=("$package")
done < <(sed -n "$wanted" "$(dirname "$0")/packages.txt" | grep -vE '^(#|$)')
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing: ${missing[*]}" >&2
"${as_root[@]}" apt-get update -qq >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
