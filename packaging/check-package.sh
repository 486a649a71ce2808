#!/usr/bin/env bash
# Builds the Debian package from the build folder, installs it with apt-get
# as the README says, and checks what got installed: the programs run from
# /usr/bin, the manual page shows, the launcher and metadata validate. Debian's
# checker, lintian, must accept the package first.
# Needs root (or sudo) and a finished build (./dev.sh build or test).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${MERNIX_BUILD_DIR:-build}
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

fail() { echo "check-package: $*" >&2; exit 1; }

echo "== building the Debian package"
rm -f "$BUILD_DIR"/mernix_*.deb
(cd "$BUILD_DIR" && cpack -G DEB)
debs=("$BUILD_DIR"/mernix_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one mernix_*.deb in $BUILD_DIR"
dpkg-deb --field "${debs[0]}" Depends | grep -q 'libqt6widgets6' || fail "the package does not depend on the Qt 6 runtime"

echo "== lintian"
# No error and no warning; informational tags are printed, not fatal.
lintian --info --display-info --fail-on error,warning "${debs[0]}"

echo "== installing ${debs[0]}"
(cd "$BUILD_DIR" && "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$(basename "${debs[0]}")")

echo "== the installed programs"
/usr/bin/mernix-cli --version
/usr/bin/mernix --version
first=$(/usr/bin/mernix-cli convert --category 1 --slot C1:1 1 | head -n 1)
[ "$first" = $'C1:1\t1\tМетр' ] || fail "one metre converts to '$first'"
echo "$first"

echo "== the manual pages"
for page in mernix-cli mernix mernix-search-service; do
  path=$(man -w "$page" 2>/dev/null) ||
    fail "man does not find $page(1); is /usr/share/man excluded in /etc/dpkg/dpkg.cfg.d?"
  MANWIDTH=80 man "$page" 2>&1 >/dev/null | grep . && fail "man $page complains"
  echo "$path"
done

echo "== the bash completion"
completion=/usr/share/bash-completion/completions/mernix-cli
[ -f "$completion" ] || fail "the bash completion is not installed"
bash -c 'source "$1" && complete -p mernix-cli' _ "$completion" || fail "the bash completion does not load"

echo "== the desktop files"
desktop-file-validate /usr/share/applications/mernix.desktop
appstreamcli validate --no-net /usr/share/metainfo/io.github.mernix.Mernix.metainfo.xml
for icon in scalable/apps/mernix.svg 48x48/apps/mernix.png 256x256/apps/mernix.png; do
  [ -f "/usr/share/icons/hicolor/$icon" ] || fail "icon $icon not installed"
done

echo "== the desktop search"
# GNOME Shell's provider and KRunner's runner name the search service, which
# D-Bus starts as /usr/libexec/mernix-search-service; the window program is
# started the same way for an opened result, and the launcher names it by
# its full path too.
ini=/usr/share/gnome-shell/search-providers/io.github.mernix.Mernix.search-provider.ini
runner=/usr/share/krunner/dbusplugins/mernix.desktop
services=/usr/share/dbus-1/services
for line in "[Shell Search Provider]" "DesktopId=mernix.desktop" "BusName=io.github.mernix.Mernix.SearchProvider" \
  "ObjectPath=/io/github/mernix/SearchProvider" "Version=2"; do
  grep -qxF -- "$line" "$ini" || fail "$ini lacks '$line'"
done
for line in "X-KDE-ServiceTypes=Plasma/Runner" "X-Plasma-API=DBus" \
  "X-Plasma-DBusRunner-Service=io.github.mernix.Mernix.SearchProvider" \
  "X-Plasma-DBusRunner-Path=/io/github/mernix/Runner"; do
  grep -qxF -- "$line" "$runner" || fail "$runner lacks '$line'"
done
[ -x /usr/libexec/mernix-search-service ] || fail "no /usr/libexec/mernix-search-service"
grep -qxF "Exec=/usr/libexec/mernix-search-service" "$services/io.github.mernix.Mernix.SearchProvider.service" ||
  fail "the search service's .service file does not start /usr/libexec/mernix-search-service"
grep -qxF "Exec=/usr/bin/mernix" "$services/io.github.mernix.Mernix.service" ||
  fail "the window's .service file does not start /usr/bin/mernix"
grep -qxF "Exec=/usr/bin/mernix" /usr/share/applications/mernix.desktop ||
  fail "the launcher does not start /usr/bin/mernix"
echo "check-package: the package installs and works"
