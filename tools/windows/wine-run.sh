#!/bin/sh
# Runs a Windows program under Wine in a prefix of its own, kept in a temporary folder and made once:
#   tools/windows/wine-run.sh [--display] [--session NAME] program.exe [arguments...]
# PELVARIN_WINEPREFIX chooses another prefix. Wine's own messages are off (WINEDEBUG=-all) unless WINEDEBUG is
# set; Wine's Mono and Gecko installers are never offered.
# --display: the program opens real windows or consoles, which under Wine need an X server. Without DISPLAY
# one is started for it (xvfb-run), with a prefix of its own: a prefix's Wine processes keep to the X server
# they first met.
# --session NAME: a prefix, and so a Wine session, of its own beside the shared one, for programs that end the
# session (a logoff reaches every window of a session, the other tests' windows included).
set -eu
prefix=${PELVARIN_WINEPREFIX:-${TMPDIR:-/tmp}/pelvarin-wine-$(id -u)}
display=
while :; do
    case ${1:-} in
    --display) display=1; shift ;;
    --session) prefix=$prefix-$2; shift 2 ;;
    *) break ;;
    esac
done
if [ -n "$display" ] && [ -z "${DISPLAY:-}" ]; then
    command -v xvfb-run >/dev/null || { echo "wine-run: xvfb-run is missing (package xvfb)" >&2; exit 1; }
    PELVARIN_WINEPREFIX=$prefix-xvfb
    export PELVARIN_WINEPREFIX
    exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$@"
fi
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
