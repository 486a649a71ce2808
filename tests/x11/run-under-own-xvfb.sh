#!/bin/sh
# Runs a command on an Xvfb server of its own, on a display number the server
# picks itself (so parallel runs never meet), with a home, configuration,
# cache and runtime folder of its own. Exits 77 (ctest counts it as skipped)
# when Xvfb is not installed.
set -eu
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is not installed: the X11 test is skipped (dev.sh installs it)" >&2
    exit 77
fi
# Removed when the run ends, even when killed (folder-of-this-run.sh).
. "$(dirname "$0")/../../cmake/folder-of-this-run.sh"
make_run_folder "${TMPDIR:-/tmp}/mernix-x11.XXXXXX"
scratch=$run_folder
mkdir -m 0700 "$scratch/home" "$scratch/config" "$scratch/cache" "$scratch/runtime"
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT INT TERM
# The server writes the number it chose, then a newline, once it accepts
# clients.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
xvfb_pid=$!
tries=0
until grep -q . "$scratch/display" 2>/dev/null; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.1
done
env HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache" \
    XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch" \
    DISPLAY=":$(head -n 1 "$scratch/display")" QT_QPA_PLATFORM=xcb "$@"
