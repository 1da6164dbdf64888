#!/bin/sh
# Regenerates the PNG program icons in icons/ from the SVG sources:
#   kordax-16.png, kordax-32.png   from ikona32.svg (the pixel-tuned icon),
#                                  reduced to the 16 VGA colours;
#   kordax-48.png ... kordax-256.png from ikona.svg.
# Needs rsvg-convert (Debian: librsvg2-bin) and ImageMagick's convert
# (Debian: imagemagick). Run it from anywhere after changing an icon SVG,
# and commit the PNGs it writes.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out="$here/icons"
mkdir -p "$out"

for tool in rsvg-convert convert; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "make-icons.sh: $tool not found (apt-get install librsvg2-bin imagemagick)" >&2
        exit 1
    }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The 16 classic VGA colours, one pixel each, as the palette to map onto.
convert xc:'#000000' xc:'#800000' xc:'#008000' xc:'#808000' \
        xc:'#000080' xc:'#800080' xc:'#008080' xc:'#c0c0c0' \
        xc:'#808080' xc:'#ff0000' xc:'#00ff00' xc:'#ffff00' \
        xc:'#0000ff' xc:'#ff00ff' xc:'#00ffff' xc:'#ffffff' \
        +append "$tmp/vga.png"

# Small sizes: render, make every pixel either opaque or transparent, and map
# each colour to the nearest palette entry without dithering.
for size in 16 32; do
    rsvg-convert -w "$size" -h "$size" "$here/ikona32.svg" -o "$tmp/icon-$size.png"
    convert "$tmp/icon-$size.png" -alpha extract -threshold 50% "$tmp/mask-$size.png"
    convert "$tmp/icon-$size.png" -alpha off -dither None -remap "$tmp/vga.png" \
            "$tmp/rgb-$size.png"
    convert "$tmp/rgb-$size.png" "$tmp/mask-$size.png" -alpha off -compose CopyOpacity \
            -composite -define png:exclude-chunks=date,time -strip "PNG32:$out/kordax-$size.png"
done

# Large sizes straight from the scalable icon.
for size in 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" "$here/ikona.svg" -o "$tmp/icon-$size.png"
    convert "$tmp/icon-$size.png" -define png:exclude-chunks=date,time -strip \
            "PNG32:$out/kordax-$size.png"
done

echo "make-icons.sh: wrote $(ls "$out" | tr '\n' ' ')"
