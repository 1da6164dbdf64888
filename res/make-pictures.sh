#!/bin/sh
# Regenerates the ready-drawn PNGs of the main window's pictures in drawn/
# from their SVG sources: each rendered by Qt exactly as the window draws an
# SVG at a device pixel ratio of 1, then reduced to 256 colours with
# Floyd-Steinberg dithering (visually the same, about 45 dB PSNR, and a
# fraction of the decoding time). The main window draws these in its first
# frame instead of rendering the SVGs; other ratios still render the SVGs.
#   res/make-pictures.sh [BUILD-DIR]      (default build/release)
# Needs a configured build of the project and ImageMagick's convert. Run it
# after changing one of these SVGs and commit the PNGs it writes.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build/release}
command -v convert >/dev/null 2>&1 || {
    echo "make-pictures.sh: convert not found (apt-get install imagemagick)" >&2
    exit 1
}
cmake --build "$build" --target picture-prerender >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$here/drawn"
for name in zvucnik_levi zvucnik_desni karikatura natpis; do
    "$build/tools/picture-prerender" "$here/$name.svg" "$tmp/$name.png"
    convert "$tmp/$name.png" -dither FloydSteinberg -colors 256 -strip "PNG8:$here/drawn/$name.png"
    echo "wrote res/drawn/$name.png"
done
