#!/usr/bin/env bash
# Мерникс developer entry point.
#   ./dev.sh run    install what is missing, build, start the program
#   ./dev.sh test   install what is missing, build, run every test
#   ./dev.sh build  build only (no installs)
#   ./dev.sh sanitize  the whole suite built with AddressSanitizer and UBSan
#   ./dev.sh fuzz      each libFuzzer target for FUZZ_SECONDS (default 60)
set -euo pipefail
cd "$(dirname "$0")"

# Debian 12 packages the build and the tests need.
PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  locales fonts-dejavu-core python3
  clang libclang-rt-14-dev
  dpkg-dev file desktop-file-utils appstream man-db
  qt6-translations-l10n  # Qt's own texts (file dialog, context menus) in Russian
  units  # GNU units: the outside authority the catalogue test checks every unit against
  lintian            # checks the Debian package (packaging/check-package.sh)
  weston             # headless Wayland compositor for the Wayland smoke test
  qt6-wayland        # Qt's Wayland platform plugin, for the same test
  xvfb               # X server for screenshots and the window benchmarks
  x11-xserver-utils  # xrdb: Xft.dpi for the 2x X11 runs
  dbus-daemon        # dbus-run-session: the private session bus of the desktop search tests
  libglib2.0-bin     # gdbus: calls the search service as GNOME Shell and KRunner do
  libxcb1-dev        # the X11 test reads window properties as a window manager does
  adwaita-qt6        # the Adwaita styles, whose wide field margins the text-fitting tests run under
  xdotool            # presses weston's own keys on its nested X window (tests/wayland)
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
  # The suite also runs under Russian and English locales.
  local loc
  for loc in ru_RU en_US; do
    if ! locale -a 2>/dev/null | grep -qi "^${loc}\.utf8$"; then
      "${sudo[@]}" sed -i "s/^# *${loc}.UTF-8 UTF-8/${loc}.UTF-8 UTF-8/" /etc/locale.gen
      grep -q "^${loc}.UTF-8 UTF-8" /etc/locale.gen || echo "${loc}.UTF-8 UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
      "${sudo[@]}" locale-gen >/dev/null
    fi
  done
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

sanitize() {
  local dir=${BUILD_DIR}-sanitize
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DMERNIX_SANITIZE=ON -DMERNIX_BENCH=OFF >/dev/null
  cmake --build "$dir" -j "$JOBS"
  local suppressions="$PWD/tests/sanitizer/lsan.supp"
  (cd "$dir" && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$suppressions" \
     UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
     ctest --output-on-failure -j "$JOBS" --timeout 900)
}

fuzz() {
  local dir=${BUILD_DIR}-fuzz seconds=${FUZZ_SECONDS:-60}
  CC=clang CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMERNIX_FUZZ=ON \
    -DMERNIX_GUI=OFF -DMERNIX_BENCH=OFF >/dev/null
  cmake --build "$dir" -j "$JOBS" --target parse_number_fuzzer float_format_fuzzer conversion_fuzzer side_conversion_fuzzer cli_batch_fuzzer
  local work
  work=$(mktemp -d)
  for target in parse_number float_format conversion side_conversion cli_batch; do
    # The checked-in seeds stay untouched; new inputs go to a scratch corpus.
    mkdir -p "$work/$target"
    cp tests/fuzz-corpus/$target/* "$work/$target/"
    echo "== fuzzing $target for ${seconds}s"
    local status=0
    (cd "$work" && "$OLDPWD/$dir/fuzz/${target}_fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
       -timeout=10 "$work/$target" >"$work/$target.log" 2>&1) || status=$?
    grep -E 'stat::number_of_executed_units|ERROR|SUMMARY|Test unit written' "$work/$target.log" || true
    [ "$status" -eq 0 ] || { tail -40 "$work/$target.log" >&2; echo "fuzzer $target failed; inputs in $work" >&2; exit 1; }
  done
  rm -rf "$work"
}

case "${1:-run}" in
  run) install_missing; build; exec "$BUILD_DIR/app/mernix" ;;
  test) install_missing; build; run_tests ;;
  build) build ;;
  sanitize) install_missing; sanitize ;;
  fuzz) install_missing; fuzz ;;
  *) echo "usage: $0 run|test|build|sanitize|fuzz" >&2; exit 2 ;;
esac
