#!/usr/bin/env bash
# Started with an X display and no session bus (a root shell, an SSH session
# with X forwarding), the window starts on its own and starts no bus: libdbus
# would otherwise autolaunch dbus-launch and a dbus-daemon, which outlive the
# window and write ~/.dbus. Every program the window starts is traced, so
# that an attempt shows whether or not dbus-launch is installed.
# Usage, on an X display of its own (run-under-own-xvfb.sh): no_session_bus_test.sh MERNIX
set -euo pipefail
mernix=$1
for tool in strace xdotool; do
  command -v "$tool" >/dev/null || { echo "no-session-bus: $tool is missing (dev.sh PACKAGES)"; exit 77; }
done
fail() { echo "no-session-bus: $*" >&2; exit 1; }
unset DBUS_SESSION_BUS_ADDRESS DBUS_STARTER_ADDRESS DBUS_STARTER_BUS_TYPE
[[ -n ${DISPLAY:-} ]] || fail "no DISPLAY"
[[ ! -e ${XDG_RUNTIME_DIR:?}/bus ]] || fail "a bus listens in XDG_RUNTIME_DIR"
trace=$TMPDIR/trace
strace -f -qq -e trace=execve -o "$trace" "$mernix" 2>"$TMPDIR/stderr" &
tracer=$!
window=
for _ in $(seq 300); do
  window=$(xdotool search --class '^mernix$' 2>/dev/null | head -n 1 || true)
  [[ -n $window ]] && break
  kill -0 "$tracer" 2>/dev/null || { cat "$TMPDIR/stderr" >&2; fail "the window program ended before its window showed"; }
  sleep 0.1
done
[[ -n $window ]] || fail "no window within 30 s"
pid=$(xdotool getwindowpid "$window")
kill -TERM "$pid"
wait "$tracer" || true
if grep -E 'execve\("[^"]*dbus-(launch|daemon)"' "$trace"; then
  fail "the window program started a bus"
fi
[[ ! -e $HOME/.dbus ]] || fail "$HOME/.dbus was written"
echo "no-session-bus: the window showed and started no bus"
