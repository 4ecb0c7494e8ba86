#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses it as a user would: the desktop entry and the AppStream
# file validate; the window program, started from the read-only prefix with a fresh home, creates the user's
# own data file from the installed copy, converts, and saves into that file when its window is closed through
# its menu, while the installed copy stays byte for byte; the converter finds the same file.
#
#   install_test.sh <cmake> <build dir>
#
# Runs its own X server (Xvfb without access control, so that the unprivileged user reaches it too) and drives
# the window with xdotool. As root, the programs run as the user "nobody": root would write the prefix anyway.
set -euo pipefail

CMAKE=$1
BUILD=$2
ID=org.pelvarin.Pelvarin

fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }
check() { local what=$1; shift; "$@" || fail "$what"; }

T=$(mktemp -d)
XVFB_PID=
PROGRAM_PID=
cleanup() {
    [ -n "$PROGRAM_PID" ] && kill "$PROGRAM_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    chmod -R u+w "$T" 2>/dev/null || true
    rm -rf "$T"
}
trap cleanup EXIT
chmod 755 "$T"
PREFIX=$T/prefix
HOME_DIR=$T/home
mkdir -p "$HOME_DIR"

as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$HOME_DIR"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
# The sanitizers' suppressions lie in the sources, which a clone under a private folder (a home of mode 700)
# hides from that user: the user's programs read a copy.
supp=$(tr : '\n' <<<"${LSAN_OPTIONS:-}" | sed -n 's/^suppressions=//p')
if [ -n "$supp" ]; then
    install -m 644 "$supp" "$T/lsan.supp"
    export LSAN_OPTIONS=${LSAN_OPTIONS/"$supp"/"$T/lsan.supp"}
fi
# user <command...>: runs a program the way the user does, with the fresh home and no XDG_DATA_HOME.
user() { env -u XDG_DATA_HOME HOME="$HOME_DIR" "${as_user[@]}" "$@"; }

echo "== install into $PREFIX"
"$CMAKE" --install "$BUILD" --prefix "$PREFIX" >/dev/null

for f in bin/pelvarin bin/pelvarin-convert share/pelvarin/Pelvarin.dat share/applications/$ID.desktop \
    share/metainfo/$ID.metainfo.xml share/icons/hicolor/scalable/apps/$ID.svg share/man/man1/pelvarin-convert.1.gz \
    share/man/man1/pelvarin.1.gz; do
    check "installed $f" test -f "$PREFIX/$f"
done
for size in 16 22 24 32 48 64 128 256; do
    check "icon ${size}x${size}" test -f "$PREFIX/share/icons/hicolor/${size}x${size}/apps/$ID.png"
done
check "the licence" test -n "$(find "$PREFIX/share/doc" -name LICENSE -o -name copyright)"

echo "== validate the desktop entry and the AppStream file"
desktop-file-validate "$PREFIX/share/applications/$ID.desktop"
appstreamcli validate --no-net "$PREFIX/share/metainfo/$ID.metainfo.xml"
check "the desktop entry starts the installed name" grep -qx 'Exec=pelvarin' "$PREFIX/share/applications/$ID.desktop"
check "the desktop entry names the icon" grep -qx "Icon=$ID" "$PREFIX/share/applications/$ID.desktop"

# The installed copy with a factor in a form the writer does not use: after the save the user's file holds
# "1000", so a save into it shows, and the installed copy must still hold "1.0E3".
INSTALLED=$PREFIX/share/pelvarin/Pelvarin.dat
printf ' 1 \r\n\r\n圧力,2,kPa,Pa\r\n1,1.0E3\r\n0.001,1\r\n' >"$INSTALLED"
cp "$INSTALLED" "$T/installed.orig"
chmod -R a-w "$PREFIX"
PER_USER=$HOME_DIR/.local/share/Pelvarin/Pelvarin.dat

echo "== the converter before the first start reads the installed copy and creates nothing"
where=$(user "$PREFIX/bin/pelvarin-convert" --where)
check "--where before the first start: $where" test "$where" = "$INSTALLED"$'\t'installed
check "no per-user file yet" test ! -e "$HOME_DIR/.local"
out=$(user "$PREFIX/bin/pelvarin-convert" 2 kPa Pa)
check "converts from the installed copy: $out" test "$out" = " 2 [kPa] = 2000 [Pa]"

echo "== the window program's first start"
exec 3< <(Xvfb -displayfd 4 -ac -nolisten tcp -screen 0 1280x1024x24 4>&1 2>/dev/null)
XVFB_PID=$!
read -r -t 20 number <&3 || fail "Xvfb did not start"
export DISPLAY=:$number
QT_QPA_PLATFORM=xcb user "$PREFIX/bin/pelvarin" &
PROGRAM_PID=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --class pelvarin | head -1) || fail "no main window"
check "the per-user file was made from the installed copy" cmp -s "$PER_USER" "$T/installed.orig"
check "the lock lies beside it" test -e "$PER_USER.lock"

# The value box, the target unit and the convert button at their places in the main window: 2 kPa in Pa.
xdotool windowfocus --sync "$window" || true
xdotool mousemove --window "$window" 90 120 click 1
xdotool type --delay 30 2
xdotool mousemove --window "$window" 200 185 click 1
sleep 0.3
xdotool key Down Return
xdotool mousemove --window "$window" 55 240 click 1
sleep 0.5
[ -n "${PELVARIN_INSTALL_SHOT:-}" ] && import -window root "$PELVARIN_INSTALL_SHOT"
# ファイル(F) → 終了(Q): the way out that saves.
xdotool key alt+f
sleep 0.3
xdotool key q
status=0
timeout 30 tail --pid="$PROGRAM_PID" -f /dev/null || fail "the program did not end after 終了"
wait "$PROGRAM_PID" || status=$?
PROGRAM_PID=
check "the program ended with 0, not $status" test "$status" -eq 0

check "the save went into the per-user file" grep -q $'^1,1000\r$' "$PER_USER"
check "the installed copy is byte for byte as installed" cmp -s "$INSTALLED" "$T/installed.orig"
check "the lock is gone" test ! -e "$PER_USER.lock"

echo "== the converter finds the same file"
where=$(user "$PREFIX/bin/pelvarin-convert" --where)
check "--where after the first start: $where" test "$where" = "$PER_USER"$'\t'per-user
out=$(user "$PREFIX/bin/pelvarin-convert" 3 kPa Pa)
check "converts from the per-user file: $out" test "$out" = " 3 [kPa] = 3000 [Pa]"
echo "== passed"
