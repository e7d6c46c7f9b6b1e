#!/bin/sh
# Cuts logo.svg into the six pictures of the splash. Needs rsvg-convert.
set -eu
cd "$(dirname "$0")"
for n in 1 2 3 4 5 6; do
    sed "s|<svg[^>]*>|&<style>.segment{display:none} #segment$n{display:inline}</style>|" logo.svg |
        rsvg-convert -w 600 -h 600 -o "../../mivra/libs/ovrisk/images/logo/$n.png"
done
