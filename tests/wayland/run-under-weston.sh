#!/bin/sh
# Runs a command inside a headless weston of its own: a private runtime folder
# (mode 0700, as Wayland requires) with the socket in it, so that parallel
# runs and a desktop session of the user never meet. Exits 77 (ctest counts
# it as skipped) when weston is not installed.
set -eu
here=$(dirname "$0")
. "$here/../../cmake/folder-of-this-run.sh"
. "$here/../display-server.sh"
need_programs "the Wayland test" weston
open_server_folder "${TMPDIR:-/tmp}/mernix-wayland.XXXXXX"
start_weston 10 weston --backend=headless-backend.so \
    --width="${MERNIX_WESTON_WIDTH:-1600}" --height="${MERNIX_WESTON_HEIGHT:-1000}"
run_client_of_servers XDG_RUNTIME_DIR="$server_folder" WAYLAND_DISPLAY="$wayland_socket" QT_QPA_PLATFORM=wayland "$@"
