#!/bin/sh
# Runs a command on an Xvfb server of its own whose desktop scale is set the
# way a desktop sets it: Xft.dpi in the X resources (96 is scale 1, 144 is
# 1.5, 192 is 2), which Qt reads at start-up. -noreset keeps them: the server
# would otherwise reset, and drop them, when xrdb disconnects.
#   tests/xvfb/run-under-xvfb.sh DPI DISPLAY_NUMBER COMMAND...
set -eu
here=$(dirname "$0")
. "$here/../../cmake/folder-of-this-run.sh"
. "$here/../display-server.sh"
dpi=$1
display=:$2
shift 2
need_programs "the run under Xvfb" Xvfb xrdb
open_server_folder "${TMPDIR:-/tmp}/mernix-xvfb.XXXXXX"
start_xvfb 10 "$display" -screen 0 2600x1600x24 -dpi "$dpi" -noreset
echo "Xft.dpi: $dpi" | xrdb -display "$x_display" -merge
run_client_of_servers DISPLAY="$x_display" QT_QPA_PLATFORM=xcb "$@"
