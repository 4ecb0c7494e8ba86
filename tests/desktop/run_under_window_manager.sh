#!/usr/bin/env bash
# Runs a window test program on a real X server (Xvfb) with a window manager (openbox), on Qt's xcb
# platform, so that what only a window manager does (the "above" state, focus, placing) is really done.
#
#   run_under_window_manager.sh <test program> [arguments...]
set -euo pipefail

for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (packages xvfb, openbox, x11-utils)" >&2; exit 1; }
done

XVFB_PID=
WM_PID=
cleanup() {
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT

exec 3< <(Xvfb -displayfd 4 -nolisten tcp -screen 0 1280x1024x24 4>&1 2>/dev/null)
XVFB_PID=$!
read -r -t 20 number <&3 || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number

openbox --sm-disable >/dev/null 2>&1 &
WM_PID=$!
# The window manager is up once it has named itself on the root window.
for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "openbox did not start" >&2; exit 1; }

status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit $status
