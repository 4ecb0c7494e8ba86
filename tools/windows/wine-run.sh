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
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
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
