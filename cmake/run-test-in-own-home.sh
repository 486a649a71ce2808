#!/bin/sh
# Runs one test with a home of its own, made fresh for this run and removed
# after it: HOME, the XDG folders (the runtime one with mode 0700), TMPDIR and
# the working folder all lie in one new folder in the system's temporary
# folder. So no test reads or writes the person's own configuration (Qt's
# file dialog keeps its history in ~/.config/QtProject.conf), and none
# depends on the folder ctest starts it in, on the caller's TMPDIR or on what
# an earlier test left behind. The folder is not made under the build folder,
# which may lie deep: a Wayland socket's path must stay short. The folder
# goes even when ctest kills the test on its time limit
# (folder-of-this-run.sh).
#   run-test-in-own-home.sh COMMAND [ARGUMENT...]
set -eu
. "$(dirname "$0")/folder-of-this-run.sh"
make_run_folder "${TMPDIR:-/tmp}/mernix-test.XXXXXXXX"
own=$run_folder
cleanup() { rm -rf "$own"; }
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
mkdir -m 0700 "$own/home" "$own/config" "$own/cache" "$own/data" "$own/state" "$own/runtime" "$own/tmp" "$own/work"
export HOME="$own/home"
export XDG_CONFIG_HOME="$own/config"
export XDG_CACHE_HOME="$own/cache"
export XDG_DATA_HOME="$own/data"
export XDG_STATE_HOME="$own/state"
export XDG_RUNTIME_DIR="$own/runtime"
export TMPDIR="$own/tmp"
# The caller's session stays out of reach as well.
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
cd "$own/work"
# Not exec: the folder goes when the test ends, whatever its status.
status=0
"$@" || status=$?
exit "$status"
