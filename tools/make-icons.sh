#!/usr/bin/env bash
# Renders the raster icons from data/pelvarin.svg: one PNG per size in data/icons/, and a multi-size
# data/icons/pelvarin.ico for the Windows executable's resources. The results are committed so that building
# needs neither tool; run this again after changing the SVG.
#
# Needs rsvg-convert (Debian package librsvg2-bin) and icotool (package icoutils).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
SVG=$ROOT/data/pelvarin.svg
OUT=$ROOT/data/icons
SIZES=(16 22 24 32 48 64 128 256)
# Sizes Windows picks from for the taskbar, title bar, Explorer and the alt-tab switcher.
ICO_SIZES=(16 24 32 48 64 128 256)

for tool in rsvg-convert icotool; do
    command -v "$tool" >/dev/null || { echo "make-icons: $tool not found (apt-get install librsvg2-bin icoutils)" >&2; exit 1; }
done

mkdir -p "$OUT"
for size in "${SIZES[@]}"; do
    rsvg-convert --width "$size" --height "$size" --format png --output "$OUT/pelvarin-$size.png" "$SVG"
done

ico_inputs=()
for size in "${ICO_SIZES[@]}"; do
    if [ "$size" -eq 256 ]; then
        # The 256 px image is stored as PNG inside the .ico, as Windows expects for that size.
        ico_inputs+=(--raw="$OUT/pelvarin-$size.png")
    else
        ico_inputs+=("$OUT/pelvarin-$size.png")
    fi
done
icotool --create --output "$OUT/pelvarin.ico" "${ico_inputs[@]}"
echo "Wrote ${#SIZES[@]} PNG files and pelvarin.ico to $OUT"
