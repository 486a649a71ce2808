# Sourced by the test launchers: make_run_folder TEMPLATE makes a fresh
# folder with mktemp -d TEMPLATE, sets run_folder to it, and makes sure it
# is removed once the calling shell and everything it started are gone,
# however they end. A trap does not do that alone: ctest ends a test that
# runs past its time limit with SIGKILL, to it and its children, and no trap
# runs then. So a watcher outside the caller's tree of processes (a session
# of its own, whose parent has already exited) holds the read end of a FIFO
# whose write end the caller keeps on descriptor 9, which every process it
# starts inherits; when the last of them has ended, the watcher reads the
# end of the file and removes the folder. The caller still removes it
# itself when it ends normally (its EXIT trap), so that nothing waits.
make_run_folder() {
    run_folder=$(mktemp -d "$1")
    mkfifo -m 0600 "$run_folder/.in-use"
    (
        trap '' HUP INT TERM
        setsid sh -c 'cat "$1" >/dev/null 2>&1; rm -rf "$2"' watcher "$run_folder/.in-use" "$run_folder" \
            </dev/null >/dev/null 2>&1 &
    )
    # Blocks until the watcher has the FIFO open for reading.
    exec 9>"$run_folder/.in-use"
}
