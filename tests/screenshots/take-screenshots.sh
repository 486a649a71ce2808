#!/bin/sh
# Screenshots of every window under Xvfb at the scale factors users meet:
# 1, 1.5 and 2 (Xft.dpi 96, 144 and 192).
#   tests/screenshots/take-screenshots.sh BUILD_DIR OUTPUT_DIR [DISPLAY_NUMBER]
set -eu
here=$(dirname "$0")
for dpi in 96 144 192; do
    mkdir -p "$2/dpi$dpi"
    "$here/../xvfb/run-under-xvfb.sh" "$dpi" "${3:-15}" "$1/tests/screenshots/mernix_screenshots" "$2/dpi$dpi"
done
