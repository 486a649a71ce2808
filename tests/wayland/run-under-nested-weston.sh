#!/bin/sh
# Runs a command on a weston of its own that is nested in an Xvfb of its own,
# so that the test can press the compositor's own keys: xdotool types into
# weston's X window, and weston treats the keys as a user's (its bindings
# included). Private runtime folder and socket as in run-under-weston.sh;
# the X display is the first free one (-displayfd). The command finds the X
# display in MERNIX_NESTED_X_DISPLAY. MERNIX_WESTON_SCALE sets the output
# scale (default 1); the X screen is as large as weston's window at that
# scale, so that the pointer reaches every point of the output. Exits 77
# (ctest counts it as skipped) when weston, Xvfb or xdotool is missing.
set -eu
for tool in weston Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is not installed: the nested Wayland test is skipped (dev.sh installs it)" >&2
        exit 77
    fi
done
# Removed when the run ends, even when killed (folder-of-this-run.sh).
. "$(dirname "$0")/../../cmake/folder-of-this-run.sh"
make_run_folder "${TMPDIR:-/tmp}/mernix-nested.XXXXXX"
runtime=$run_folder
chmod 0700 "$runtime"
socket="mernix-nested-$$"
xvfb_pid=
weston_pid=
cleanup() {
    for pid in $weston_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$runtime"
}
trap cleanup EXIT INT TERM
scale="${MERNIX_WESTON_SCALE:-1}"
Xvfb -displayfd 3 -screen 0 "$((2300 * scale + 100))x$((1450 * scale + 50))x24" -nolisten tcp -noreset 3>"$runtime/display" >/dev/null 2>&1 &
xvfb_pid=$!
tries=0
until [ -s "$runtime/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.1
done
display=":$(head -n 1 "$runtime/display")"
DISPLAY="$display" XDG_RUNTIME_DIR="$runtime" weston --backend=x11-backend.so --use-pixman --socket="$socket" \
    --idle-time=0 --width=2300 --height=1450 --scale="$scale" --log="$runtime/weston.log" \
    </dev/null &
weston_pid=$!
tries=0
while [ ! -S "$runtime/$socket" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! kill -0 "$weston_pid" 2>/dev/null; then
        echo "weston did not start:" >&2
        cat "$runtime/weston.log" >&2 || true
        exit 1
    fi
    sleep 0.1
done
# Without a window manager the X keyboard focus follows the pointer: put it
# over weston's window, away from where weston places the windows.
DISPLAY="$display" xdotool mousemove 2 2
status=0
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    MERNIX_NESTED_X_DISPLAY="$display" "$@" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- weston log" >&2
    cat "$runtime/weston.log" >&2 || true
fi
exit "$status"
