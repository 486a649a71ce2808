#!/bin/sh
# The window benchmarks under Xvfb at scale 1 and 2 (Xft.dpi 96 and 192):
# start-up to the first frame, one Enter and the first opening of each owned
# window, each against bare Qt with the same widgets.
#   bench/run-window-bench.sh BUILD_DIR [DISPLAY_NUMBER] [START-UP RUNS]
set -eu
xvfb="$(dirname "$0")/../tests/xvfb/run-under-xvfb.sh"
for dpi in 96 192; do
    echo "=== Xvfb, Xft.dpi $dpi"
    "$xvfb" "$dpi" "${2:-15}" "$1/bench/startup_bench" "${3:-40}"
    "$xvfb" "$dpi" "${2:-15}" "$1/bench/enter_bench" --benchmark_min_time=0.2
    "$xvfb" "$dpi" "${2:-15}" "$1/bench/window_open_bench" --benchmark_min_time=0.2
done
