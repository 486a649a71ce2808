#!/bin/sh
# Runs a command on an Xvfb server of its own, on a display number the server
# picks itself (so parallel runs never meet). The home, configuration, cache
# and runtime folder are the test's own already (cmake/run-test-in-own-home.sh).
# Exits 77 (ctest counts it as skipped) when Xvfb is not installed.
set -eu
here=$(dirname "$0")
. "$here/../../cmake/folder-of-this-run.sh"
. "$here/../display-server.sh"
need_programs "the X11 test" Xvfb
open_server_folder "${TMPDIR:-/tmp}/mernix-x11.XXXXXX"
start_xvfb 10 "" -screen 0 1600x1000x24
run_client_of_servers DISPLAY="$x_display" QT_QPA_PLATFORM=xcb "$@"
