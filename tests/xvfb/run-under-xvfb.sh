#!/bin/sh
# Runs a command on an Xvfb server of its own whose desktop scale is set the
# way a desktop sets it: Xft.dpi in the X resources (96 is scale 1, 144 is
# 1.5, 192 is 2), which Qt reads at start-up. -noreset keeps them: the server
# would otherwise reset, and drop them, when xrdb disconnects.
#   tests/xvfb/run-under-xvfb.sh DPI DISPLAY_NUMBER COMMAND...
set -eu
dpi=$1
display=:$2
shift 2
Xvfb "$display" -screen 0 2600x1600x24 -dpi "$dpi" -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true' EXIT INT TERM
tries=0
until xrdb -display "$display" -query >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "Xvfb did not start on $display" >&2
        exit 1
    fi
    sleep 0.1
done
echo "Xft.dpi: $dpi" | xrdb -display "$display" -merge
DISPLAY=$display QT_QPA_PLATFORM=xcb "$@"
