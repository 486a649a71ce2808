#!/usr/bin/env bash
# Debian's KRunner (Plasma 5.27) under an Xvfb of its own with the build
# installed into a folder of this test's own: a private session bus whose
# service folder is the install's, KRunner started as Plasma starts it
# (krunner -d), dbus-monitor recording the calls KRunner makes on the
# runner, then the driver krunner_tests run on that bus and display.
# Usage: krunner_test.sh CMAKE BUILD_DIR DRIVER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../cmake/folder-of-this-run.sh"
. "$here/../display-server.sh"
# shellcheck source=real_clients_common.sh
. "$here/real_clients_common.sh"

if [[ ${1:-} == --inside ]]; then
    shift
    driver=$1 in_session_bus=yes
    dbus-monitor --session "interface='org.kde.krunner1'" "type='method_return',sender='io.github.mernix.Mernix.SearchProvider'" \
        >"$work/bus-monitor.log" 2>&1 &
    stop_on_exit $!
    # What a session manager does for programs the bus starts later.
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.UpdateActivationEnvironment "{'DISPLAY': '$DISPLAY'}" >/dev/null
    krunner -d >"$work/krunner.log" 2>&1 &
    krunner=$!
    stop_on_exit "$krunner"
    started=$SECONDS
    until gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner org.kde.krunner 2>/dev/null | grep -q true; do
        kill -0 "$krunner" 2>/dev/null || fail_with_log "KRunner ended while starting" "$work/krunner.log"
        ((SECONDS - started < 60)) || fail_with_log "KRunner did not start within 60 s" "$work/krunner.log"
        sleep 0.2
    done
    echo "KRunner $(krunner --version 2>/dev/null | sed 's/[^0-9.]//g') ready after $((SECONDS - started)) s"
    status=0
    MERNIX_BUS_MONITOR_LOG=$work/bus-monitor.log "$driver" || status=$?
    exit "$status"
fi

cmake=$1 build=$2 driver=$3
need_clients krunner Xvfb xdotool setxkbmap dbus-monitor
prepare_installed_tree "$cmake" "$build"
# The X server by the tests' display-server helper, on a display of its own.
open_server_folder "${TMPDIR:-/tmp}/mernix-krunner.XXXXXX"
end_on_exit
start_xvfb 30 ":$((200 + RANDOM % 700))" -screen 0 1280x800x24
export DISPLAY=$x_display
# A Russian layout beside the US one: xdotool types Cyrillic letters through
# the keys of a layout that has them.
setxkbmap -layout us,ru
QT_QPA_PLATFORM=xcb run_in_session_bus bash "$0" --inside "$driver"
