#!/bin/sh
# Runs a command inside a headless weston of its own: a private runtime folder
# (mode 0700, as Wayland requires) and a socket named for this run, so that
# parallel runs and a desktop session of the user never meet. Exits 77 (ctest
# counts it as skipped) when weston is not installed.
set -eu
if ! command -v weston >/dev/null 2>&1; then
    echo "weston is not installed: the Wayland test is skipped (dev.sh installs it)" >&2
    exit 77
fi
# Removed when the run ends, even when killed (folder-of-this-run.sh).
. "$(dirname "$0")/../../cmake/folder-of-this-run.sh"
make_run_folder "${TMPDIR:-/tmp}/mernix-wayland.XXXXXX"
runtime=$run_folder
chmod 0700 "$runtime"
socket="mernix-test-$$"
weston_pid=
cleanup() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT INT TERM
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
    --width="${MERNIX_WESTON_WIDTH:-1600}" --height="${MERNIX_WESTON_HEIGHT:-1000}" \
    --log="$runtime/weston.log" </dev/null &
weston_pid=$!
tries=0
while [ ! -S "$runtime/$socket" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$weston_pid" 2>/dev/null; then
        echo "weston did not start:" >&2
        cat "$runtime/weston.log" >&2 || true
        exit 1
    fi
    sleep 0.1
done
status=0
env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- weston log" >&2
    cat "$runtime/weston.log" >&2 || true
fi
exit "$status"
