#!/usr/bin/env bash
# Makes the Debian package from this build with CPack, in a temporary folder, and checks it with lintian:
# no error may be reported (warnings and notes are printed). The files the package must hold are checked too.
#
#   package_test.sh <cpack> <build dir>
set -euo pipefail

CPACK=$1
BUILD=$2
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT

"$CPACK" --config "$BUILD/CPackConfig.cmake" -G DEB -B "$T" >/dev/null
deb=$(ls "$T"/pelvarin_*_amd64.deb)
dpkg-deb -c "$deb" | awk '{print $6}' >"$T/contents"
for f in ./usr/bin/pelvarin ./usr/bin/pelvarin-convert ./usr/share/pelvarin/Pelvarin.dat \
    ./usr/share/applications/org.pelvarin.Pelvarin.desktop ./usr/share/metainfo/org.pelvarin.Pelvarin.metainfo.xml \
    ./usr/share/doc/pelvarin/copyright ./usr/share/doc/pelvarin/changelog.gz \
    ./usr/share/man/man1/pelvarin-convert.1.gz; do
    grep -qx "$f" "$T/contents" || { echo "FAIL: the package lacks $f" >&2; exit 1; }
done
[ "$(dpkg-deb -f "$deb" Section)" = utils ] || { echo "FAIL: Section is not utils" >&2; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 qt6-qpa-plugins fonts-ipafont-gothic qt6-translations-l10n; do
    [[ $depends == *"$p"* ]] || { echo "FAIL: Depends lacks $p: $depends" >&2; exit 1; }
done
lintian --fail-on error "$deb"
echo "== $(basename "$deb"): no lintian error"
