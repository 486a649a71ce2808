# Sourced by the launchers that run a command on display servers of its own
# (tests/xvfb, tests/x11, tests/wayland), after cmake/folder-of-this-run.sh.
# Each server starts in a private folder of the run, is polled until it
# accepts clients for at most a given time, and is stopped, with its files
# removed, however the run ends: its own EXIT trap, or, after a kill that
# leaves no trap to run (ctest's time limit), the run folder's watcher.
# Nothing of a server lies outside that folder: Xvfb listens only on the
# abstract socket, which goes with the process, and takes no lock file
# (its display number is claimed by binding that socket, so two servers
# never get the same one).

# need_programs WHAT PROGRAM...: exits 77, which ctest counts as skipped,
# naming the first PROGRAM that is not installed.
need_programs() {
    what=$1
    shift
    for program in "$@"; do
        if ! command -v "$program" >/dev/null 2>&1; then
            echo "$program is not installed: $what is skipped (dev.sh installs it)" >&2
            exit 77
        fi
    done
}

# open_server_folder TEMPLATE: makes the run's folder (server_folder, mode
# 0700 as a Wayland runtime folder must be) and the traps that stop the
# servers and remove it.
open_server_folder() {
    make_run_folder "$1"
    server_folder=$run_folder
    chmod 0700 "$server_folder"
    server_pids=
    server_names=
    trap stop_servers EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

# The newest server first: a nested one goes before the one it runs in.
stop_servers() {
    for pid in $server_pids; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$server_folder"
}

# start_server NAME SECONDS READY COMMAND...: starts the server COMMAND, its
# output in NAME.log in the folder, and evaluates the shell text READY every
# tenth of a second until it holds. Exits 1 with the server's output if the
# server ends first or READY does not hold within SECONDS.
start_server() {
    name=$1
    bound=$2
    ready=$3
    shift 3
    "$@" </dev/null >"$server_folder/$name.log" 2>&1 9>&- &
    pid=$!
    stop_at_end_of_run "$pid"
    server_pids="$pid $server_pids"
    server_names="$server_names $name"
    tries=0
    until eval "$ready"; do
        # A server that has ended is a zombie until the shell reaps it.
        case $(cut -d ' ' -f 3 "/proc/$pid/stat" 2>/dev/null || echo gone) in
        Z | gone) server_failed "$name" "$name ended before it accepted clients" ;;
        esac
        tries=$((tries + 1))
        if [ "$tries" -gt $((bound * 10)) ]; then
            server_failed "$name" "$name did not accept clients within $bound s"
        fi
        sleep 0.1
    done
}

server_failed() {
    echo "$2; its output:" >&2
    cat "$server_folder/$1.log" >&2 || true
    exit 1
}

# start_xvfb SECONDS DISPLAY XVFB_ARGUMENT...: an Xvfb on DISPLAY (":N") or,
# with "", on the first free display; sets x_display.
start_xvfb() {
    bound=$1
    display=$2
    shift 2
    # The server writes its display number to descriptor 3 once it accepts
    # clients.
    exec 3>"$server_folder/x-display"
    start_server Xvfb "$bound" '[ -s "$server_folder/x-display" ]' \
        Xvfb $display -displayfd 3 -nolisten tcp -nolisten unix -nolock "$@"
    exec 3>&-
    x_display=":$(head -n 1 "$server_folder/x-display")"
}

# start_weston SECONDS [NAME=VALUE...] weston WESTON_ARGUMENT...: a weston
# whose socket lies in the run's folder, which is its XDG_RUNTIME_DIR (set
# for the client too by run_client_of_servers); sets wayland_socket.
start_weston() {
    bound=$1
    shift
    wayland_socket=mernix-weston
    start_server weston "$bound" '[ -S "$server_folder/$wayland_socket" ]' \
        env XDG_RUNTIME_DIR="$server_folder" "$@" --socket="$wayland_socket" --idle-time=0
}

# run_client_of_servers [NAME=VALUE...] COMMAND...: runs COMMAND (through
# env) and exits with its status, showing the servers' output if it fails.
run_client_of_servers() {
    status=0
    env "$@" || status=$?
    if [ "$status" -ne 0 ]; then
        for name in $server_names; do
            echo "--- $name output" >&2
            cat "$server_folder/$name.log" >&2 || true
        done
    fi
    exit "$status"
}
