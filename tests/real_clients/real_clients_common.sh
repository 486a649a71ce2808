# Sourced by the tests with the real desktop clients. Every process started
# here is ended by its PID when the test ends, however it ends; the test's
# folder lies in the TMPDIR its launcher made for this run alone.

fail() { echo "real-clients: $*" >&2; exit 1; }
fail_with_log() {
    echo "real-clients: $1" >&2
    [[ -f $2 ]] && tail -n 40 "$2" >&2
    exit 1
}

# The clients come from Debian's packages (dev.sh); without them the test is
# skipped, except in CI, where it must run.
need_clients() {
    local p
    for p in dbus-run-session dbus-daemon gdbus "$@"; do
        command -v "$p" >/dev/null && continue
        [[ ${CI:-} == true ]] && fail "$p is missing (dev.sh PACKAGES)"
        echo "real-clients: $p is missing (dev.sh PACKAGES); skipped"
        exit 77
    done
}

# PIDs to end on exit, youngest first; then the test's folder (the outer
# shell's only: the one inside the session bus leaves it).
pids_to_end=()
folder_to_remove=""
end_all() {
    local i pid
    [[ -z ${in_session_bus:-} ]] || end_bus_started_programs
    for ((i = ${#pids_to_end[@]} - 1; i >= 0; i--)); do
        pid=${pids_to_end[i]}
        kill -TERM "$pid" 2>/dev/null || continue
        for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    [[ -z $folder_to_remove ]] || rm -rf "$folder_to_remove"
    # The display servers of tests/display-server.sh, where one runs.
    if [[ -n ${server_folder:-} ]]; then stop_servers; fi
}
end_on_exit() { trap 'status=$?; end_all; exit $status' EXIT; }
end_on_exit
stop_on_exit() { pids_to_end+=("$1"); }

# The window and the search service, started by the session bus, are no
# children of this shell: ended by the PIDs the bus gives for their names.
end_bus_started_programs() {
    local name pid
    for name in io.github.mernix.Mernix io.github.mernix.Mernix.SearchProvider; do
        pid=$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
            --method org.freedesktop.DBus.GetConnectionUnixProcessID "$name" 2>/dev/null |
            sed -n 's/^(uint32 \([0-9]*\),)$/\1/p') || true
        [[ -n $pid ]] || continue
        kill -TERM "$pid" 2>/dev/null || continue
        for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null || true
    done
}

# cmake --install into the test's folder; sets work and tree.
prepare_installed_tree() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/real-clients.XXXXXXXX")
    folder_to_remove=$work
    tree=$work/prefix
    "$1" --install "$2" --prefix "$tree" >/dev/null
    mkdir -p "$work/desktop-services"
    export MERNIX_INSTALLED_TREE=$tree MERNIX_INSTALLED_CLI=$tree/bin/mernix-cli
    # The installed files come first; the desktop's own data after them.
    export XDG_DATA_DIRS=$tree/share:/usr/share/kf5:/usr/share
}

# desktop_services NAME...: the desktop's own D-Bus services the clients
# need, from the system's service folder, beside the install's.
desktop_services() {
    local name
    for name in "$@"; do
        cp "/usr/share/dbus-1/services/$name.service" "$work/desktop-services/"
    done
}

bus_config() {  # bus_config TYPE LISTEN-FOLDER [SERVICE-FOLDER...]
    local type=$1 listen=$2 dir
    shift 2
    echo '<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"'
    echo ' "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">'
    echo "<busconfig><type>$type</type><listen>unix:dir=$listen</listen>"
    for dir in "$@"; do echo "<servicedir>$dir</servicedir>"; done
    echo '<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/>'
    echo '<allow own="*"/></policy></busconfig>'
}

# A system bus of the test's own (logind, accounts, polkit stay unreachable,
# which the clients live with); ended on exit.
start_system_bus() {
    mkdir -p "$work/system-bus"
    bus_config system "$work/system-bus" >"$work/system.conf"
    dbus-daemon --config-file="$work/system.conf" --nofork --print-address=3 3>"$work/system-bus.address" &
    stop_on_exit $!
    local started=$SECONDS
    until [[ -s $work/system-bus.address ]]; do
        ((SECONDS - started < 20)) || fail "the system bus did not start"
        sleep 0.05
    done
    DBUS_SYSTEM_BUS_ADDRESS=$(head -n 1 "$work/system-bus.address")
    export DBUS_SYSTEM_BUS_ADDRESS
}

# run_in_session_bus COMMAND...: on a session bus whose service folders are
# the install's and the desktop services'.
run_in_session_bus() {
    mkdir -p "$work/session-bus"
    bus_config session "$work/session-bus" "$tree/share/dbus-1/services" "$work/desktop-services" >"$work/session.conf"
    export work
    local status=0
    dbus-run-session --config-file="$work/session.conf" -- "$@" || status=$?
    return "$status"
}

