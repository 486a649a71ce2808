#!/usr/bin/env bash
# Мерникс developer entry point.
#   ./dev.sh run    install what is missing, build, start the program
#   ./dev.sh test   install what is missing, build, run every test
#   ./dev.sh build  build only (no installs)
set -euo pipefail
cd "$(dirname "$0")"

# Debian 12 packages the build and the tests need.
PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  locales fonts-dejavu-core python3
)

BUILD_DIR=${MERNIX_BUILD_DIR:-build}
JOBS=$(nproc 2>/dev/null || echo 2)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
  # The suite also runs under a Russian locale.
  if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf8$'; then
    "${sudo[@]}" sed -i 's/^# *ru_RU.UTF-8 UTF-8/ru_RU.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo[@]}" locale-gen >/dev/null
  fi
}

build() {
  local werror=OFF
  [ "${CI:-}" = "true" ] && werror=ON
  cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMERNIX_WERROR="$werror" >/dev/null
  cmake --build "$BUILD_DIR" -j "$JOBS"
}

run_tests() {
  # Under two locales: the printed numbers must not depend on either.
  for lang in C.UTF-8 ru_RU.UTF-8; do
    echo "== tests under LANG=$lang"
    (cd "$BUILD_DIR" && LANG=$lang LC_ALL=$lang ctest --output-on-failure -j "$JOBS" --timeout 600)
  done
}

case "${1:-run}" in
  run) install_missing; build; exec "$BUILD_DIR/app/mernix" ;;
  test) install_missing; build; run_tests ;;
  build) build ;;
  *) echo "usage: $0 run|test|build" >&2; exit 2 ;;
esac
