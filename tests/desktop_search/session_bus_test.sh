#!/usr/bin/env bash
# The desktop search as the shells meet it: `cmake --install` into a folder of
# this test's own, the files each shell reads checked, then a private D-Bus
# session bus whose service folder is that tree, the interfaces called with
# gdbus as GNOME Shell and KRunner call them, and the window tests
# (session_bus_tests) run on the same bus.
# Usage: session_bus_test.sh CMAKE BUILD_DIR SESSION_BUS_TESTS
set -euo pipefail

if [[ ${1:-} == --inside ]]; then
  # On the private bus.
  shift
  tree=$1 tests=$2
  fail() { echo "session-bus: $*" >&2; exit 1; }
  provider=(gdbus call --session --dest io.github.mernix.Mernix.SearchProvider
    --object-path /io/github/mernix/SearchProvider --method)
  runner=(gdbus call --session --dest io.github.mernix.Mernix.SearchProvider
    --object-path /io/github/mernix/Runner --method)
  expect() {  # expect WHAT OUTPUT TEXT: OUTPUT must hold TEXT
    [[ $2 == *"$3"* ]] || fail "$1: expected '$3' in: $2"
  }

  # GNOME Shell: the terms as it splits them, then the metas of the ids.
  out=$("${provider[@]}" org.gnome.Shell.SearchProvider2.GetInitialResultSet "['3', 'аршина', 'в', 'метрах']")
  expect "initial result set" "$out" "'1:H1:7:C1:1:3:3 аршина'"
  out=$("${provider[@]}" org.gnome.Shell.SearchProvider2.GetSubsearchResultSet \
    "['1:H1:7:C1:1:3:3 аршина']" "['3', 'аршина', 'в', 'метрах', 'и']")
  expect "sub-search that names no unit" "$out" "(@as [],)"
  out=$("${provider[@]}" org.gnome.Shell.SearchProvider2.GetSubsearchResultSet "['x']" "['5', 'футов', 'в', 'см']")
  expect "sub-search" "$out" "['1:C3:15:C2:2:5:5 футов']"
  out=$("${provider[@]}" org.gnome.Shell.SearchProvider2.GetResultMetas "['1:H1:7:C1:1:3:3 аршина', 'bogus']")
  expect "result metas" "$out" "'name': <'3 аршина = 2,1336 метра'>"
  expect "result metas" "$out" "'description': <'Длина: Аршин (старорусская) → Метр'>"
  expect "result metas" "$out" "'clipboardText': <'2,1336'>"
  [[ $out != *bogus* ]] || fail "a foreign id got a meta: $out"
  out=$("${provider[@]}" org.gnome.Shell.SearchProvider2.GetInitialResultSet "['1', 'фунт']")
  expect "ambiguous word" "$out" "'2:C3:1:C1:4:1:1 фунт'"
  expect "ambiguous word offers the other" "$out" "'2:H1:2:C1:4:1:1 фунт (рус.)'"
  for q in "[]" "['']" "['5', 'метров', 'в', 'кг']" "['1e99999', 'км']" "['погода']"; do
    out=$("${provider[@]}" org.gnome.Shell.SearchProvider2.GetInitialResultSet "$q")
    expect "no result for $q" "$out" "(@as [],)"
  done

  # KRunner: the whole query, matches with their sub-text, the actions.
  out=$("${runner[@]}" org.kde.krunner1.Match "3 аршина в метрах")
  expect "KRunner match" "$out" "'3 аршина = 2,1336 метра', 'mernix', 100, 1.0, {'subtext': <'Длина: Аршин (старорусская) → Метр'>}"
  out=$("${runner[@]}" org.kde.krunner1.Actions)
  expect "KRunner actions" "$out" "[('copy', 'Копировать значение', 'edit-copy')]"
  out=$("${runner[@]}" org.kde.krunner1.Match "")
  expect "KRunner empty query" "$out" "(@a(sssida{sv}) [],)"

  # Activation and the window, the burst and its memory.
  MERNIX_INSTALLED_PROGRAM=$tree/bin/mernix "$tests"
  exit
fi

cmake=$1 build=$2 tests=$3
for tool in dbus-run-session gdbus; do
  command -v "$tool" >/dev/null || { echo "session-bus: $tool is missing (dev.sh PACKAGES)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/prefix
"$cmake" --install "$build" --prefix "$tree" >/dev/null

fail() { echo "session-bus: $*" >&2; exit 1; }
has() { grep -qxF -- "$2" "$1" || fail "$1 lacks the line '$2'"; }

# GNOME Shell reads the provider's .ini: the group, the desktop id of an
# installed launcher, the bus name and object path, version 2.
ini=$tree/share/gnome-shell/search-providers/io.github.mernix.Mernix.search-provider.ini
has "$ini" "[Shell Search Provider]"
has "$ini" "DesktopId=mernix.desktop"
has "$ini" "BusName=io.github.mernix.Mernix.SearchProvider"
has "$ini" "ObjectPath=/io/github/mernix/SearchProvider"
has "$ini" "Version=2"
[[ -f $tree/share/applications/mernix.desktop ]] || fail "the provider's DesktopId names no installed launcher"
# GNOME Shell drops a provider whose launcher's program it cannot find, and
# the install's bin folder need not be on PATH: the launcher names it whole.
has "$tree/share/applications/mernix.desktop" "Exec=$tree/bin/mernix"
# KRunner reads the runner's .desktop: a D-Bus runner, its service and path.
runner_file=$tree/share/krunner/dbusplugins/mernix.desktop
has "$runner_file" "[Desktop Entry]"
has "$runner_file" "X-KDE-ServiceTypes=Plasma/Runner"
has "$runner_file" "X-Plasma-API=DBus"
has "$runner_file" "X-Plasma-DBusRunner-Service=io.github.mernix.Mernix.SearchProvider"
has "$runner_file" "X-Plasma-DBusRunner-Path=/io/github/mernix/Runner"
grep -q '^X-KDE-PluginInfo-Name=.' "$runner_file" || fail "the runner has no plugin name"
grep -q '^Name=.' "$runner_file" || fail "the runner has no name"
# D-Bus starts both programs from their .service files: the name and the
# installed program, with nothing a shell would read.
services=$tree/share/dbus-1/services
has "$services/io.github.mernix.Mernix.SearchProvider.service" "Name=io.github.mernix.Mernix.SearchProvider"
has "$services/io.github.mernix.Mernix.SearchProvider.service" "Exec=$tree/libexec/mernix-search-service"
has "$services/io.github.mernix.Mernix.service" "Name=io.github.mernix.Mernix"
has "$services/io.github.mernix.Mernix.service" "Exec=$tree/bin/mernix"
[[ -x $tree/bin/mernix && -x $tree/libexec/mernix-search-service ]] || fail "no installed programs"
# The service needs no widgets: QtCore and QtDBus, no Gui.
if ldd "$tree/libexec/mernix-search-service" | grep -E 'libQt6(Gui|Widgets)'; then
  fail "the search service loads Qt's Gui or Widgets"
fi

cat >"$work/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <limit name="max_replies_per_connection">50000</limit>
  <servicedir>$services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
mkdir -p "$work/home" "$work/runtime"
# Under AddressSanitizer freed memory waits in a quarantine before it is used
# again, so the service's resident size would grow with the quarantine rather
# than with what the service keeps; the burst's memory check needs it off.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0
chmod 700 "$work/runtime"
HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config QT_QPA_PLATFORM=offscreen \
  dbus-run-session --config-file="$work/session.conf" -- bash "$0" --inside "$tree" "$tests"
