#!/bin/sh
# The display-server helper's promises, with a stand-in server (a sleeping
# shell that writes its process number) so that they hold whatever server
# is installed: a server that never accepts clients is reported within its
# bound, one that ends at once is reported with its output, the client's
# status is the launcher's, and the server is stopped and its folder removed
# when the run ends normally, when the launcher and its client are killed,
# and when that happens inside the folder of an enclosing run (the test
# launcher's), which goes at the same moment.
#   display_server_test.sh FOLDER_OF_THIS_RUN DISPLAY_SERVER OWN_HOME_LAUNCHER
set -eu
folder_lib=$1
server_lib=$2
own_home=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/display-server-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# launcher CASE_FOLDER READY BOUND CLIENT...: a launcher on the stand-in
# server, which writes its process number into CASE_FOLDER; the run's folder
# lies in TMPDIR.
cat >"$work/launcher" <<EOF
#!/bin/sh
set -eu
. "$folder_lib"
. "$server_lib"
case_folder=\$1 ready=\$2 bound=\$3
shift 3
open_server_folder "\$TMPDIR/run.XXXXXX"
start_server stand-in "\$bound" "\$ready" \\
    sh -c 'echo "\$\$" >"\$1.tmp"; mv "\$1.tmp" "\$1"; echo "stand-in server says hello"; exec sleep 600' \\
    stand-in "\$case_folder/server-pid"
"\$@"
EOF
chmod +x "$work/launcher"

gone() { [ "$(cut -d ' ' -f 3 "/proc/$1/stat" 2>/dev/null || echo gone)" = gone ] ||
    [ "$(cut -d ' ' -f 3 "/proc/$1/stat" 2>/dev/null)" = Z ]; }
# until_true SECONDS TEST...: waits for TEST, polling, at most SECONDS.
until_true() {
    limit=$(($1 * 10))
    shift
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        [ "$tries" -lt "$limit" ] || return 1
        sleep 0.1
    done
}
empty() { [ -z "$(ls -A "$1")" ]; }
# The stand-in has stopped and the case's folder holds nothing but its
# process number.
nothing_left() {
    rm -f "$work/$1/server-pid.read"
    server=$(cat "$work/$1/server-pid")
    mv "$work/$1/server-pid" "$work/$1/server-pid.read"
    if ! until_true 20 gone "$server"; then
        fail "$1: the server ($server) still runs"
        kill "$server" 2>/dev/null || true
    fi
    rm "$work/$1/server-pid.read"
    until_true 20 empty "$work/$1" || fail "$1: left behind: $(ls -A "$work/$1")"
}

# Never ready: reported within its bound of 3 s, well before the ten minutes
# the server would sleep.
mkdir "$work/never"
start=$(date +%s)
status=0
TMPDIR="$work/never" "$work/launcher" "$work/never" false 3 true 2>"$work/never.err" || status=$?
took=$(($(date +%s) - start))
[ "$status" -eq 1 ] || fail "never ready: status $status, not 1"
grep -q "stand-in did not accept clients within 3 s" "$work/never.err" ||
    fail "never ready: no clear error: $(cat "$work/never.err")"
grep -q "stand-in server says hello" "$work/never.err" || fail "never ready: the server's output is not shown"
[ "$took" -lt 15 ] || fail "never ready: reported after $took s"
nothing_left never

# Ended at once: reported with its output, without waiting out a long bound.
mkdir "$work/ended"
cat >"$work/ended-launcher" <<EOF
#!/bin/sh
set -eu
. "$folder_lib"
. "$server_lib"
open_server_folder "$work/ended/run.XXXXXX"
start_server stand-in 60 false sh -c 'echo "no screens found"; exit 1'
EOF
start=$(date +%s)
status=0
sh "$work/ended-launcher" 2>"$work/ended.err" || status=$?
took=$(($(date +%s) - start))
[ "$status" -eq 1 ] || fail "ended at once: status $status, not 1"
if ! grep -q "stand-in ended before it accepted clients" "$work/ended.err" ||
    ! grep -q "no screens found" "$work/ended.err"; then
    fail "ended at once: no clear error: $(cat "$work/ended.err")"
fi
[ "$took" -lt 30 ] || fail "ended at once: reported after $took s"
until_true 20 empty "$work/ended" || fail "ended at once: left behind: $(ls -A "$work/ended")"

# A normal end: the client's status is the launcher's.
mkdir "$work/normal"
status=0
TMPDIR="$work/normal" "$work/launcher" "$work/normal" true 10 sh -c 'exit 3' 2>/dev/null || status=$?
[ "$status" -eq 3 ] || fail "normal end: status $status, not the client's 3"
nothing_left normal

# killed CASE LAUNCHER...: the launcher and its client killed with SIGKILL,
# as nothing but them is (the server is not).
killed() {
    case=$1
    shift
    mkdir "$work/$case"
    TMPDIR="$work/$case" "$@" "$work/launcher" "$work/$case" true 10 \
        sh -c 'echo "$$" >"$1.tmp"; mv "$1.tmp" "$1"; exec sleep 600' client "$work/$case/client-pid" &
    outer=$!
    if ! until_true 30 test -f "$work/$case/client-pid"; then
        fail "$case: the client did not start"
        kill "$outer"
        return
    fi
    client=$(cat "$work/$case/client-pid")
    rm "$work/$case/client-pid"
    # The innermost launcher is the client's parent.
    launcher=$(cut -d ' ' -f 4 "/proc/$client/stat")
    kill -s KILL "$launcher" "$client"
    wait "$outer" 2>/dev/null || true
    nothing_left "$case"
}
killed killed
killed killed-inside-a-run "$own_home"

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "display-server helper: all cases hold"
