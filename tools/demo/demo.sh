#!/usr/bin/env bash
# demo.sh BIN DIRECTORY: opens SOMNIVA on the demonstration night, or without a display prints the
# night's report. What is missing of the night is made in DIRECTORY; what is there is kept.
set -euo pipefail

bin=$(realpath "$1")
templates=$(dirname "$(realpath "$0")")
mkdir -p "$2"/{DATA,MAN/AUTO,BAK,TABLES}
cd "$2"
export DOS_DRIVE_C=$PWD

"$bin/make-night" DATA/NIGHT01.EDF MAN/NIGHT01.MAN MAN/AUTO/NIGHT01.MAN >/dev/null
for file in PROGRAM.CFG NIGHT01.PAR; do
    [[ -e $file ]] || cp "$templates/$file" .
done

# Without input SOMNIVA does not wait for Enter, and what it writes matters only when it fails.
somniva() {
    local messages
    messages=$("$bin/somniva" NIGHT01 'C:\DATA' "$@" </dev/null) && return
    echo "$messages" >&2
    return 1
}

if [[ -n ${WAYLAND_DISPLAY:-} ]] || xset q &>/dev/null; then
    echo "The night is in $PWD, and so is what you print."
    echo "Esc opens the menu, Left and Right turn pages, Alt-S shows the report, Alt-X ends."
    echo "To score stages: F5, any number from 0 to 99 as the password, then W, 1 to 4, R or M."
    somniva
    exit
fi

echo "There is no display, so here is the demonstration night's report."
echo
output=$(mktemp -d)
trap 'rm -r "$output"' EXIT
cd "$output"
somniva /REPORT
iconv -f CP437 -t UTF-8 SOMNPRN.0 | sed 's/ *\r$//'
