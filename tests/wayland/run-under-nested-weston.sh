#!/bin/sh
# Runs a command on a weston of its own that is nested in an Xvfb of its own,
# so that the test can press the compositor's own keys: xdotool types into
# weston's X window, and weston treats the keys as a user's (its bindings
# included). Private runtime folder and socket as in run-under-weston.sh;
# the X display is the first free one. The command finds the X display in
# MERNIX_NESTED_X_DISPLAY. MERNIX_WESTON_SCALE sets the output scale
# (default 1); the X screen is as large as weston's window at that scale, so
# that the pointer reaches every point of the output. Exits 77 (ctest counts
# it as skipped) when weston, Xvfb or xdotool is missing.
set -eu
here=$(dirname "$0")
. "$here/../../cmake/folder-of-this-run.sh"
. "$here/../display-server.sh"
need_programs "the nested Wayland test" weston Xvfb xdotool
open_server_folder "${TMPDIR:-/tmp}/mernix-nested.XXXXXX"
scale="${MERNIX_WESTON_SCALE:-1}"
start_xvfb 10 "" -screen 0 "$((2300 * scale + 100))x$((1450 * scale + 50))x24" -noreset
start_weston 30 DISPLAY="$x_display" weston --backend=x11-backend.so --use-pixman \
    --width=2300 --height=1450 --scale="$scale"
# Without a window manager the X keyboard focus follows the pointer: put it
# over weston's window, away from where weston places the windows.
DISPLAY="$x_display" xdotool mousemove 2 2
run_client_of_servers -u DISPLAY XDG_RUNTIME_DIR="$server_folder" WAYLAND_DISPLAY="$wayland_socket" \
    QT_QPA_PLATFORM=wayland MERNIX_NESTED_X_DISPLAY="$x_display" "$@"
