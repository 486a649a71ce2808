#!/bin/sh
# A test that ctest kills on its time limit leaves no folder behind: the
# launcher of its own home, and each launcher of a display server, started
# by a ctest of its own with a command that sleeps past a short limit. Each
# makes its folder in a temporary folder of its own, which must be empty
# once ctest has killed them (soon after, not at once: the folder is
# removed by a watcher when the killed processes are gone).
#   nothing_left_after_a_timeout.sh CTEST OWN_HOME_LAUNCHER DISPLAY_LAUNCHER...
set -eu
ctest=$1
launcher=$2
shift 2
work=$(mktemp -d "${TMPDIR:-/tmp}/timeout-check.XXXXXX")
mkdir "$work/tests"
cases=own_home
mkdir "$work/own_home"
{
    echo "add_test(own_home \"$launcher\" sleep 300)"
    echo "set_tests_properties(own_home PROPERTIES TIMEOUT 3 ENVIRONMENT \"TMPDIR=$work/own_home\")"
} >"$work/tests/CTestTestfile.cmake"
n=0
for script in "$@"; do
    n=$((n + 1))
    cases="$cases display$n"
    mkdir "$work/display$n"
    {
        echo "add_test(display$n \"$script\" sleep 300)"
        echo "set_tests_properties(display$n PROPERTIES TIMEOUT 3 SKIP_RETURN_CODE 77 ENVIRONMENT \"TMPDIR=$work/display$n\")"
    } >>"$work/tests/CTestTestfile.cmake"
done

status=0
"$ctest" --test-dir "$work/tests" -j4 --output-on-failure >"$work/ctest.log" 2>&1 || status=$?
if [ "$status" -eq 0 ] || ! grep -q "own_home .*Timeout" "$work/ctest.log"; then
    echo "the sleeping test was not killed on its time limit:" >&2
    cat "$work/ctest.log" >&2
    exit 1
fi
failed=0
for case in $cases; do
    if grep -q "$case .*Skipped" "$work/ctest.log"; then
        echo "$case: skipped (its display server is not installed)"
        continue
    fi
    if ! grep -q "$case .*Timeout" "$work/ctest.log"; then
        echo "$case was not killed on its time limit:" >&2
        cat "$work/ctest.log" >&2
        failed=1
        continue
    fi
    # The watcher removes the folder once the killed processes are gone.
    tries=0
    while [ -n "$(ls -A "$work/$case")" ] && [ "$tries" -lt 300 ]; do
        tries=$((tries + 1))
        sleep 0.1
    done
    if [ -n "$(ls -A "$work/$case")" ]; then
        echo "$case left behind after its time limit: $(ls -A "$work/$case")" >&2
        failed=1
    else
        echo "$case: killed on its time limit, nothing left behind"
    fi
done
rm -rf "$work"
exit "$failed"
