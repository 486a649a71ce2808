#!/usr/bin/env bash
# Debian's GNOME Shell, headless on Wayland, with the build installed into a
# folder of this test's own: a private system bus (the shell ends without
# one), a private session bus whose service folder is the install's (and
# dconf's, for the settings), external search providers enabled with
# gsettings, the shell's Wayland socket handed to programs the bus starts,
# then the driver gnome_shell_tests run on that bus.
# Usage: gnome_shell_test.sh CMAKE BUILD_DIR DRIVER PROBE_JS
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=real_clients_common.sh
. "$here/real_clients_common.sh"

if [[ ${1:-} == --inside ]]; then
    shift
    driver=$1 probe=$2 in_session_bus=yes
    gsettings set org.gnome.desktop.search-providers disable-external false
    gsettings set org.gnome.desktop.search-providers disabled "[]"
    gnome-shell --headless --virtual-monitor 1280x800 --unsafe-mode --wayland --no-x11 \
        --wayland-display=mernix-wayland >"$work/gnome-shell.log" 2>&1 &
    gnome_shell=$!
    stop_on_exit "$gnome_shell"
    eval_js() {
        gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
            --method org.gnome.Shell.Eval "$1" 2>/dev/null
    }
    started=$SECONDS
    until [[ $(eval_js 'Main.layoutManager._startingUp' || true) == "(true, 'false')" ]]; do
        kill -0 "$gnome_shell" 2>/dev/null || fail_with_log "GNOME Shell ended while starting" "$work/gnome-shell.log"
        ((SECONDS - started < 60)) || fail_with_log "GNOME Shell did not start within 60 s" "$work/gnome-shell.log"
        sleep 0.2
    done
    echo "GNOME Shell $(gnome-shell --version | sed 's/[^0-9.]//g') ready after $((SECONDS - started)) s"
    # What a session manager does for programs the bus starts later.
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.UpdateActivationEnvironment \
        "{'WAYLAND_DISPLAY': 'mernix-wayland', 'XDG_SESSION_TYPE': 'wayland'}" >/dev/null
    status=0
    MERNIX_SHELL_PROBE=$probe "$driver" || status=$?
    if ((status != 0)); then
        echo "--- the shell's log"
        grep -v -e '^$' -e 'dconf-WARNING' -e 'accountsservice-WARNING' "$work/gnome-shell.log" | tail -n 40 || true
    fi
    exit "$status"
fi

cmake=$1 build=$2 driver=$3 probe=$4
need_clients gnome-shell gsettings
prepare_installed_tree "$cmake" "$build"
desktop_services ca.desrt.dconf
start_system_bus
run_in_session_bus bash "$0" --inside "$driver" "$probe"
