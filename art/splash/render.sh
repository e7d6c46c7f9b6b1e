#!/bin/sh
# Cuts logo.svg into the six pictures of the splash, at one, two and four pixels to the unit of the logo's size in
# ovrisk.cfg (124). Needs rsvg-convert.
set -eu
cd "$(dirname "$0")"
for n in 1 2 3 4 5 6; do
    for scale in 1 2 4; do
        suffix=$([ $scale = 1 ] || echo "@${scale}x")
        sed "s|<svg[^>]*>|&<style>.segment{display:none} #segment$n{display:inline}</style>|" logo.svg |
            rsvg-convert -w $((124 * scale)) -h $((124 * scale)) -o "../../mivra/libs/ovrisk/images/logo/$n$suffix.png"
    done
done
