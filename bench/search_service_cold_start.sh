#!/usr/bin/env bash
# The search service's cold start as a shell meets it: a private session bus
# whose .service file starts COMMAND; each run calls GetInitialResultSet with
# the service not running (the bus starts it), times the call to its reply,
# then reads the service's resident memory and the shared libraries it has
# mapped, and ends it. Prints one line per run and the medians.
# Usage: bench/search_service_cold_start.sh 'COMMAND [ARGS]' [RUNS]
#   e.g. bench/search_service_cold_start.sh "$PWD/build/desktop_search/mernix-search-service" 15
set -euo pipefail
command_line=$1 runs=${2:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/services" "$work/home"
printf '[D-BUS Service]\nName=io.github.mernix.Mernix.SearchProvider\nExec=%s\n' "$command_line" \
  >"$work/services/io.github.mernix.Mernix.SearchProvider.service"
cat >"$work/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <servicedir>$work/services</servicedir>
  <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>
CONF
cat >"$work/runs.sh" <<'RUNS'
set -euo pipefail
for _ in $(seq "$1"); do
  t0=$(date +%s%N)
  gdbus call --session --dest io.github.mernix.Mernix.SearchProvider --object-path /io/github/mernix/SearchProvider \
    --method org.gnome.Shell.SearchProvider2.GetInitialResultSet "['3', 'аршина', 'в', 'метрах']" >/dev/null
  t1=$(date +%s%N)
  pid=$(gdbus call --session --dest org.freedesktop.DBus --object-path / \
    --method org.freedesktop.DBus.GetConnectionUnixProcessID io.github.mernix.Mernix.SearchProvider |
    sed 's/.*uint32 \([0-9]*\).*/\1/')
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
  libs=$(grep -o '/[^ ]*\.so[^ ]*' "/proc/$pid/maps" | sort -u | wc -l)
  echo "cold_ms=$(((t1 - t0) / 1000000)) rss_kb=$rss libs=$libs"
  kill "$pid"
  while kill -0 "$pid" 2>/dev/null; do sleep 0.02; done
done
RUNS
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config QT_QPA_PLATFORM=offscreen \
  dbus-run-session --config-file="$work/session.conf" -- bash "$work/runs.sh" "$runs" 2>/dev/null | tee "$work/out"
median() { sed "s/.*$1=\([0-9]*\).*/\1/" "$work/out" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "median: cold_ms=$(median cold_ms) rss_kb=$(median rss_kb) libs=$(median libs)"
