#!/usr/bin/env bash
# Starts pelvarin.exe under Wine the way a Windows user does: on a real X server (Xvfb) with Qt's own windows
# platform, from a folder of its own holding the program, its runtime and the given data file. Once the main
# window is on the screen, it is asked to close (WM_CLOSE, as the close box sends), which saves the data file;
# the file must then be byte for byte the expected one.
#
#   smoke.sh <folder of the built programs> <data file> <expected data file> [screenshot.png]
set -euo pipefail

bin=$1
data=$2
expected=$3
screenshot=${4:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wine_run=$here/../../tools/windows/wine-run.sh

if [ -z "${PELVARIN_SMOKE_IN_X:-}" ]; then
    command -v xvfb-run >/dev/null || { echo "smoke: xvfb-run is missing (package xvfb)" >&2; exit 1; }
    export PELVARIN_SMOKE_IN_X=1
    exec xvfb-run -a -s '-screen 0 1280x1024x24' "${BASH_SOURCE[0]}" "$@"
fi

# A Wine prefix of its own: the other Windows tests share one whose processes know another X server.
export PELVARIN_WINEPREFIX=${PELVARIN_WINEPREFIX:-${TMPDIR:-/tmp}/pelvarin-wine-$(id -u)}-desktop
work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

app=$work/アプリ
mkdir -p "$app"
cp "$bin"/pelvarin.exe "$bin"/*.dll "$bin"/qt.conf "$app"/
cp -r "$bin"/platforms "$bin"/styles "$bin"/translations "$app"/
cp "$data" "$app"/Pelvarin.dat
log=$work/stderr.log

# A GUI program under Wine has no stderr to log to, so the X server tells when its window is on the screen
# (Wine names each window's class after the program).
command -v xdotool >/dev/null || { echo "smoke: xdotool is missing (package xdotool)" >&2; exit 1; }
(cd "$app" && QT_QPA_PLATFORM=windows exec "$wine_run" pelvarin.exe 2>"$log") &
pid=$!

shown=
for _ in $(seq 1 600); do
    if xdotool search --onlyvisible --classname pelvarin.exe >/dev/null 2>&1; then
        shown=1
        break
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$shown" ]; then
    echo "smoke: the main window did not appear" >&2
    cat "$log" >&2 || true
    exit 1
fi
sleep 2
if [ -n "$screenshot" ]; then
    import -window root "$screenshot"
fi

# taskkill without /f posts WM_CLOSE to the program's windows.
(cd "$app" && "$wine_run" taskkill /im pelvarin.exe >/dev/null)
status=0
for _ in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "smoke: the program did not end after its main window was closed" >&2
    exit 1
fi
wait "$pid" || status=$?
pid=
if [ "$status" -ne 0 ]; then
    echo "smoke: the program ended with code $status" >&2
    cat "$log" >&2 || true
    exit 1
fi
if ! cmp "$expected" "$app/Pelvarin.dat"; then
    echo "smoke: the data file written back differs from $expected" >&2
    exit 1
fi
echo "smoke: the main window opened on $(basename "$data") and wrote it back as expected"
