#!/usr/bin/env bash
# Sets up a Debian 12 machine for Pelvarin, builds it, and then starts it or runs every test; USAGE below says
# what each command does.
set -euo pipefail

USAGE="usage: tools/bootstrap.sh run|test|compile|deb|windows

  run      install what is missing, build Release in build/, start the program
  test     install what is missing, build with sanitizers in build-test/ (GCC 12, every warning an
           error), run every test, then each fuzz target for 30 s (clang build of the core in build-fuzz/)
  compile  install what is missing, build the whole tree, tests included, with clang 14 in
           build-clang/ (every warning an error); runs nothing
  deb      install what is missing, build the Debian package build-deb/pelvarin_<version>_amd64.deb
           and check it with lintian
  windows  install what is missing, build or reuse the cross-built Qt for Windows, build
           in build-windows/, run the Windows tests under Wine, make the ZIP package

Only packages that are not installed yet are fetched; sudo is used when not root. JOBS overrides the
number of parallel build and test jobs."

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}

PACKAGES=(
    cmake ninja-build g++ g++-12 clang clang-14 libclang-rt-14-dev python3
    qt6-base-dev qt6-base-private-dev qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n libgl1-mesa-dev
    libgtest-dev libgmock-dev libbenchmark-dev libboost-dev
    fonts-ipafont-gothic xvfb xauth imagemagick hyperfine
    dpkg-dev file lintian desktop-file-utils appstream xdotool openbox x11-utils
)
# The Windows build: the cross compiler, Qt's sources through apt-get source, and Wine to run the results.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine wine64)

say() { printf '\n==> %s\n' "$*"; }
die() { printf 'bootstrap: %s\n' "$*" >&2; exit 1; }

usage() {
    printf '%s\n' "$USAGE" >&2
    exit 2
}

# install_missing [package...]   (default: PACKAGES)
install_missing() {
    local missing=() p
    [ $# -gt 0 ] || set -- "${PACKAGES[@]}"
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        say "All packages are installed"
        return
    fi
    command -v apt-get >/dev/null || die "apt-get not found; install by hand: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || die "not root and no sudo; as root run: apt-get install ${missing[*]}"
        sudo=(sudo)
    fi
    say "Installing ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure_and_build <build dir> <cmake options...>
configure_and_build() {
    local dir=$1
    shift
    say "Configuring $dir"
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
    say "Building $dir"
    cmake --build "$dir" -j "$JOBS"
}

run_program() {
    local bin=$ROOT/build/bin
    if [ -x "$bin/pelvarin" ]; then
        say "Starting $bin/pelvarin on $bin/Pelvarin.dat"
        if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
            echo "No display found; to look at it without one: xvfb-run -a $bin/pelvarin" >&2
        fi
        exec "$bin/pelvarin"
    fi
    say "Converting 2 kPa to Pa with $bin/pelvarin-convert"
    "$bin/pelvarin-convert" 2 kPa Pa
}

# The two compilers the tree is held to, by version: the tests run on GCC's build, and clang's build compiles
# everything as well. Both fail on any warning, so a new one is seen where it is made.
PINNED_GCC=g++-12
PINNED_CLANG=clang++-14

run_tests() {
    local dir=$ROOT/build-test
    configure_and_build "$dir" -DCMAKE_CXX_COMPILER="$PINNED_GCC" -DPELVARIN_WERROR=ON -DPELVARIN_SANITIZE=ON
    say "Running every test"
    ctest --test-dir "$dir" --output-on-failure -j "$JOBS"
    run_fuzz_smoke
}

# libFuzzer needs clang: a second, small build of the core alone runs each fuzz target for a short while.
run_fuzz_smoke() {
    local dir=$ROOT/build-fuzz
    say "Configuring $dir"
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER="$PINNED_CLANG" -DPELVARIN_FUZZ=ON -DPELVARIN_WERROR=ON -DPELVARIN_BUILD_UI=OFF \
        -DPELVARIN_BUILD_BENCH=OFF
    say "Building the fuzz targets in $dir"
    cmake --build "$dir" -j "$JOBS" --target pelvarin_fuzz
    say "Running the fuzz targets"
    # Each target's executions: grep number_of_executed_units "$dir/Testing/Temporary/LastTest.log"
    ctest --test-dir "$dir" --output-on-failure -L fuzz -j "$JOBS"
}

# The whole tree, tests and benchmarks included, with the other compiler; a Debug build, as it only has to compile.
run_compile() {
    configure_and_build "$ROOT/build-clang" -DCMAKE_CXX_COMPILER="$PINNED_CLANG" -DCMAKE_BUILD_TYPE=Debug \
        -DPELVARIN_WERROR=ON
}

# Builds Pelvarin for Windows with the cached cross-built Qt, runs its tests under Wine and packages it.
run_windows() {
    local dir=$ROOT/build-windows qt
    say "Building or reusing Qt for Windows"
    "$ROOT/tools/windows/build-qt.sh"
    qt=$("$ROOT/tools/windows/build-qt.sh" --prefix)
    configure_and_build "$dir" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$ROOT/tools/windows/mingw64.cmake"
    # Wine needs an X server for any window, even the hidden one every Qt program makes for its events.
    say "Running the Windows tests under Wine"
    # The package is made either way, so that it can be looked at; failed tests still fail the run.
    # Now and then Wine fails to start a test program at all (it ends at once, having printed nothing); such a
    # test is run once more. A test that fails on its own merits fails both times.
    local tests=0
    xvfb-run -a -s '-screen 0 1280x1024x24' ctest --test-dir "$dir" --output-on-failure -L windows -j "$JOBS" \
        --repeat until-pass:2 || tests=$?
    say "Packaging"
    rm -f "$dir"/Pelvarin-*-windows-x64.zip
    (cd "$dir" && cpack -G ZIP >/dev/null)
    say "The package: $(ls "$dir"/Pelvarin-*-windows-x64.zip)"
    [ "$tests" -eq 0 ] || die "some Windows tests failed under Wine (see above)"
}

# A Release build for /usr with Debian's hardening flags, packaged by CPack (packaging/CMakeLists.txt).
build_deb() {
    local dir=$ROOT/build-deb
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    local cxxflags ldflags
    cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
    ldflags=$(dpkg-buildflags --get LDFLAGS)
    configure_and_build "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
        -DPELVARIN_BUILD_TESTS=OFF -DPELVARIN_BUILD_BENCH=OFF \
        "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags"
    say "Packaging in $dir"
    rm -f "$dir"/pelvarin_*.deb
    (cd "$dir" && cpack -G DEB)
    local deb
    deb=$(ls "$dir"/pelvarin_*_amd64.deb)
    say "Checking $deb with lintian"
    lintian --fail-on error --info "$deb"
    say "Built $deb (install: sudo apt install $deb)"
}

[ $# -eq 1 ] || usage
case $1 in
run)
    install_missing
    configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=Release -DPELVARIN_BUILD_TESTS=OFF
    run_program
    ;;
test)
    install_missing
    run_tests
    ;;
compile)
    install_missing
    run_compile
    ;;
windows)
    install_missing "${PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
    run_windows
    ;;
deb)
    install_missing
    build_deb
    ;;
*)
    usage
    ;;
esac
