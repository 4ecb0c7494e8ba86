#!/bin/sh
# Runs a Windows program under Wine in a prefix of its own, kept in a temporary folder and made once:
#   tools/windows/wine-run.sh program.exe [arguments...]
# PELVARIN_WINEPREFIX chooses another prefix. Wine's own messages are off (WINEDEBUG=-all) unless WINEDEBUG is
# set; Wine's Mono and Gecko installers are never offered.
set -eu
prefix=${PELVARIN_WINEPREFIX:-${TMPDIR:-/tmp}/pelvarin-wine-$(id -u)}
WINEPREFIX=$prefix
WINEDEBUG=${WINEDEBUG:--all}
WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# The program's own folder joins the search path, so that a copy of a program started elsewhere (as the
# converter's tests do) finds the DLLs beside the original, as an installed PATH entry would on Windows.
program_dir=$(cd "$(dirname "$1")" 2>/dev/null && pwd || echo /)
WINEPATH="Z:$(printf '%s' "$program_dir" | tr / '\\')${WINEPATH:+;$WINEPATH}"
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES WINEPATH
if [ ! -f "$prefix/.pelvarin-ready" ]; then
    mkdir -p "$(dirname "$prefix")"
    # Tests start in parallel; the first one makes the prefix while the others wait for it.
    (
        flock 9
        if [ ! -f "$prefix/.pelvarin-ready" ]; then
            DISPLAY= wineboot --init >/dev/null 2>&1 || true
            wineserver --wait || true
            [ -d "$prefix/drive_c" ] || { echo "wine-run: could not make the Wine prefix $prefix" >&2; exit 1; }
            touch "$prefix/.pelvarin-ready"
        fi
    ) 9>"$prefix.lock"
fi
exec wine "$@"
