#!/usr/bin/env bash
# Builds, once, the Qt 6.4.2 that the Windows build of Pelvarin links against: qtbase from Debian's own
# qt6-base source package, cross-compiled with Debian's mingw-w64 (POSIX threads) for x86_64-w64-mingw32,
# the compilers that mingw64.cmake names. USAGE below gives the commands.
#
# The result lives outside the checkout so later runs and CI on the same machine reuse it:
#   ${PELVARIN_WINDOWS_CACHE:-$HOME/.cache/pelvarin-windows}/qt-6.4.2-mingw64   (install prefix)
# A stamp file marks a finished toolchain; a half-built one is rebuilt. JOBS (default min(8, cores)) bounds
# the parallel compile jobs; the full log goes to <cache>/qt-build.log.
#
# The source comes through apt with a private configuration: a deb-src list derived from the machine's
# Debian entries is written to a temporary folder, so nothing under /etc/apt changes.
set -euo pipefail

QT_VERSION=6.4.2
CACHE=${PELVARIN_WINDOWS_CACHE:-$HOME/.cache/pelvarin-windows}
PREFIX=$CACHE/qt-$QT_VERSION-mingw64
STAMP=$PREFIX/.pelvarin-toolchain-done
LOG=$CACHE/qt-build.log
CORES=$(nproc 2>/dev/null || echo 2)
JOBS=${JOBS:-$((CORES < 8 ? CORES : 8))}
TRIPLE=x86_64-w64-mingw32
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

USAGE="usage: tools/windows/build-qt.sh [--prefix|--check]

  (nothing)  build into the cache unless a finished toolchain is there
  --prefix   print where the toolchain is (or will be)
  --check    succeed only if a finished toolchain is there"

case ${1:-} in
--prefix) echo "$PREFIX"; exit 0 ;;
--check) [ -f "$STAMP" ]; exit ;;
"") ;;
*) printf '%s\n' "$USAGE" >&2; exit 2 ;;
esac

if [ -f "$STAMP" ]; then
    echo "Qt $QT_VERSION for $TRIPLE is ready in $PREFIX"
    exit 0
fi

die() { printf 'build-qt: %s\n' "$*" >&2; exit 1; }

command -v $TRIPLE-g++-posix >/dev/null || die "$TRIPLE-g++-posix missing (package g++-mingw-w64-x86-64-posix)"
command -v dpkg-source >/dev/null || die "dpkg-source missing (package dpkg-dev)"
[ -x /usr/lib/qt6/libexec/moc ] || die "the host's moc is missing (package qt6-base-dev-tools)"

mkdir -p "$CACHE"
WORK=$CACHE/work
rm -rf "$WORK"
mkdir -p "$WORK/apt/lists/partial" "$WORK/src"

# deb-src lines for the Debian archives this machine already uses (deb822 .sources and one-line lists).
srclist=$WORK/apt/src.list
: >"$srclist"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]\+/deb-src /p' "$f" | grep -i debian >>"$srclist" || true
done
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk '
        function flush() {
            if (types ~ /(^| )deb( |$)/ && uris != "" && suites != "") {
                n = split(uris, u, " "); m = split(suites, s, " ")
                for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) {
                    line = "deb-src"
                    if (signed != "") line = line " [signed-by=" signed "]"
                    print line " " u[i] " " s[j] " " comps
                }
            }
            types = uris = suites = comps = signed = ""
        }
        /^[[:space:]]*#/ { next }
        /^[[:space:]]*$/ { flush(); next }
        { key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ +/, "")
          if (key == "types") types = $0; else if (key == "uris") uris = $0
          else if (key == "suites") suites = $0; else if (key == "components") comps = $0
          else if (key == "signed-by") signed = $0 }
        END { flush() }' "$f" | grep -i debian >>"$srclist" || true
done
[ -s "$srclist" ] || die "no Debian entries found under /etc/apt to derive a deb-src entry from"

APT=(-o Dir::Etc::sourcelist="$srclist" -o Dir::Etc::sourceparts=- -o Dir::State::lists="$WORK/apt/lists"
    -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache= -o APT::Sandbox::User=root)

start=$(date +%s)
fetch_source() {
    echo "== $(date -u) Qt $QT_VERSION for $TRIPLE, $JOBS jobs"
    echo "== deb-src entries:"
    cat "$srclist"
    apt-get "${APT[@]}" update || return
    # The same Debian revision as the host's moc, rcc and uic, which the cross build runs.
    host=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null || true)
    case $host in
    "$QT_VERSION"*) (cd "$WORK/src" && apt-get "${APT[@]}" source --only-source "qt6-base=$host") ;;
    *) die "the host Qt is '$host', not $QT_VERSION (package qt6-base-dev-tools)" ;;
    esac
}
fetch_source >>"$LOG" 2>&1 || die "fetching the qt6-base source failed; see $LOG"

SRC=$(find "$WORK/src" -maxdepth 1 -type d -name "qt6-base-*" | head -1)
[ -n "$SRC" ] || die "no qt6-base source folder after apt-get source; see $LOG"

BUILD=$WORK/build
mkdir -p "$BUILD"
TIMEFORMAT='wall %R s, user %U s, system %S s'
# Each step is timed into the log; "step" stops at the first failure.
step() {
    echo "== $1"
    shift
    time "$@"
}
run_steps() {
    # The compilers and the target system are the ones Pelvarin's own Windows build uses, from one file.
    step configure cmake -S "$SRC" -B "$BUILD" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" \
        -DCMAKE_TOOLCHAIN_FILE="$HERE/mingw64.cmake" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
        -DBUILD_SHARED_LIBS=ON \
        -DINPUT_opengl=dynamic \
        -DFEATURE_tabletevent=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_icu=OFF \
        -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF \
        -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_jpeg=OFF -DFEATURE_sessionmanager=OFF || return
    step "build the targets Pelvarin uses" cmake --build "$BUILD" --parallel "$JOBS" --target \
        Core Gui Widgets Test EntryPointImplementation \
        QWindowsIntegrationPlugin QOffscreenIntegrationPlugin QWindowsVistaStylePlugin || return
    # "cmake --install" wants every target of the tree, so the few left with the features above off (the
    # OpenGL helper modules, the minimal platform plugin) are built too.
    step "build the rest of the trimmed tree" cmake --build "$BUILD" --parallel "$JOBS" || return
    step install cmake --install "$BUILD" || return
    # The licence texts travel with the toolchain, for the packages built with it.
    mkdir -p "$PREFIX/licenses" && cp -r "$SRC"/LICENSES/. "$PREFIX/licenses/" &&
        cp "$SRC/debian/copyright" "$PREFIX/licenses/debian-copyright.txt"
}
run_steps >>"$LOG" 2>&1 || die "building Qt failed; see the end of $LOG"

touch "$STAMP"
rm -rf "$WORK" # sources and objects; the toolchain is in $PREFIX
end=$(date +%s)
echo "== $(date -u) finished in $((end - start)) s" >>"$LOG"
echo "Qt $QT_VERSION for $TRIPLE is ready in $PREFIX ($((end - start)) s; times in $LOG)"
