#!/usr/bin/env bash
# Installs those of tools/packages.txt that are missing; with --programs-only, not those that only
# the tests need. Not as root it asks sudo, and where sudo cannot help it says what root must run.
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")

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
done < <(sed -n "$wanted" "$root/tools/packages.txt" | grep -vE '^(#|$)')
((${#missing[@]})) || exit 0

ask_root() {
    echo "These packages are missing: ${missing[*]}" >&2
    echo "Run this as root, then start again:" >&2
    echo "    apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
}

# sudo can ask for a password only on a terminal.
as_root=()
if ((EUID == 0)); then
    echo "Installing: ${missing[*]}" >&2
elif command -v sudo >/dev/null && { sudo -n true || true </dev/tty; } 2>/dev/null; then
    echo "Asking sudo to install: ${missing[*]}" >&2
    sudo -v || ask_root
    as_root=(sudo)
else
    ask_root
fi

mkdir -p "$root/build"
log=$root/build/packages.log
if ! { "${as_root[@]}" apt-get update &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"; } &>"$log"; then
    cat "$log" >&2
    echo "The packages could not be installed; the above is in build/packages.log." >&2
    exit 1
fi
