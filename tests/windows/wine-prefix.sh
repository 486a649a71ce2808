#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows tests' own wine prefix, in the build folder (never ~/.wine):
#   wine-prefix.sh start PREFIX   makes it on first use, without questions
#                                 (no Mono or Gecko installers: the tests
#                                 need neither), and starts its wineserver
#   wine-prefix.sh stop PREFIX    ends that prefix's wineserver
set -eu
action=$1
export WINEPREFIX=$2 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# wine keeps its server's socket under TMPDIR, which every test has of its
# own: one folder beside the prefix lets the tests share one server, and
# lets `stop` find it.
export TMPDIR="$WINEPREFIX-tmp"
case "$action" in
  start)
    mkdir -p "$WINEPREFIX"
    mkdir -p -m 700 "$TMPDIR"
    # wineboot -i makes the prefix (the first time takes up to a minute);
    # -u only brings an existing one up to date.
    if [ -f "$WINEPREFIX/system.reg" ]; then wineboot -u; else wineboot -i; fi
    # A server that waits two minutes after its last client, instead of
    # three seconds, keeps the tests' many short runs from starting wine's
    # services anew each time. It stays in the foreground when started by
    # itself: in the background, its output away from ctest's pipes.
    wineserver -w
    wineserver -p120 </dev/null >/dev/null 2>&1 &
    ;;
  stop)
    wineserver -k || true
    ;;
  *) echo "usage: $0 start|stop PREFIX" >&2; exit 2 ;;
esac
