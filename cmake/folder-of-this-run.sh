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
#
# A process started without descriptor 9 (a display server, which would
# otherwise keep the folder for as long as it runs) is named to the watcher
# with stop_at_end_of_run PID: once the rest of the run is gone, the watcher
# stops it, if it is still that process, before removing the folder.
make_run_folder() {
    run_folder=$(mktemp -d "$1")
    mkfifo -m 0600 "$run_folder/.in-use"
    : >"$run_folder/.stop-at-end"
    (
        trap '' HUP INT TERM
        setsid sh -c "$run_folder_watcher" watcher "$run_folder" </dev/null >/dev/null 2>&1 &
    )
    # Blocks until the watcher has the FIFO open for reading.
    exec 9>"$run_folder/.in-use"
}

# stop_at_end_of_run PID: PID, a child started with 9>&-, is stopped by the
# watcher if the run ends without stopping it. Its start time, with its
# number, tells it from a later process that got the same number.
stop_at_end_of_run() {
    echo "$1 $(cut -d ' ' -f 22 "/proc/$1/stat")" >>"$run_folder/.stop-at-end"
}

# The watcher, run as: sh -c "$run_folder_watcher" watcher FOLDER. It opens
# the list of processes to stop first, so that it still reads it if the
# folder goes before the run has ended (when it lies in the folder of an
# enclosing run, whose watcher wakes at the same time). A process counts as
# gone when it no longer exists or is a zombie, which its new parent reaps.
run_folder_watcher='
folder=$1
exec 3<"$folder/.stop-at-end"
cat "$folder/.in-use" >/dev/null 2>&1
to_stop=$(cat <&3)
started_as() { [ "$(cut -d " " -f 22 "/proc/$1/stat" 2>/dev/null)" = "$2" ]; }
running_as() { started_as "$1" "$2" && [ "$(cut -d " " -f 3 "/proc/$1/stat" 2>/dev/null)" != Z ]; }
if [ -n "$to_stop" ]; then
    printf "%s\n" "$to_stop" | while read -r pid started; do
        if started_as "$pid" "$started"; then kill "$pid" 2>/dev/null; fi
    done
    # Ten seconds in all to end on SIGTERM, then SIGKILL.
    printf "%s\n" "$to_stop" | {
        tries=0
        while read -r pid started; do
            while running_as "$pid" "$started" && [ "$tries" -lt 100 ]; do
                tries=$((tries + 1))
                sleep 0.1
            done
            if running_as "$pid" "$started"; then kill -s KILL "$pid" 2>/dev/null; fi
        done
    }
fi
rm -rf "$folder"
'
