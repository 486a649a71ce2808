#!/usr/bin/env bash
# Мерникс developer entry point.
#   ./dev.sh run    install what is missing, build the program, start it
#   ./dev.sh test   install what is missing, build everything, run every test
#   ./dev.sh build  build only (no installs)
#   ./dev.sh sanitize  the whole suite built with AddressSanitizer and UBSan
#   ./dev.sh fuzz      each libFuzzer target for FUZZ_SECONDS (default 60)
#   ./dev.sh windows   mernix-cli.exe cross-built with mingw-w64, tested under wine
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
  strace             # sees whether the window starts a bus of its own (tests/desktop_search)
  gnome-shell        # the desktop search as GNOME Shell shows it, headless (tests/real_clients)
  plasma-workspace   # KRunner, the desktop search as Plasma shows it (tests/real_clients)
  x11-xkb-utils      # setxkbmap: a Russian layout for typing into KRunner with xdotool
)

BUILD_DIR=${MERNIX_BUILD_DIR:-build}
JOBS=$(nproc 2>/dev/null || echo 2)
sudo=()       # set by install_missing when not root
APT_LOG=""    # apt-get's output, in the build folder

# apt-get with its output kept in the build folder: hundreds of "Unpacking"
# lines would bury the build's own. Another package manager's lock (a freshly
# booted Debian often runs unattended upgrades) is waited for, up to ten
# minutes, and the terminal says so while it waits.
apt_get() {
  local log=$APT_LOG deadline=$((SECONDS + 600)) said=""
  while :; do
    local status=0
    # apt waits for dpkg's lock itself and writes "Waiting for cache lock";
    # that one line comes through to the terminal.
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=600 "$@" </dev/null 2>&1 |
      tee -a "$log" |
      sed -un 's/^Waiting for cache lock: \(.*\)/Waiting for another package manager to finish (up to 10 minutes): \1/p' ||
      status=$?
    [ "$status" -ne 0 ] || return 0
    # The lists' and the archives' locks are not waited for by apt itself.
    local lock
    lock=$(tail -n 3 "$log" | sed -n 's/^E: \(Could not get lock .*\)/\1/p' | head -n 1)
    if [ -n "$lock" ] && [ $SECONDS -lt $deadline ]; then
      [ -n "$said" ] || echo "Waiting for another package manager to finish (up to 10 minutes): $lock"
      said=yes
      sleep 5
      continue
    fi
    tail -n 20 "$log" >&2
    echo "apt-get $* failed (exit status $status); its whole output is in $log" >&2
    exit 1
  done
}

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  if [ ${#missing[@]} -gt 0 ]; then
    mkdir -p "$BUILD_DIR"
    APT_LOG="$BUILD_DIR/apt.log"
    : >"$APT_LOG"
    echo "Installing ${#missing[@]} packages with apt-get (its output: $APT_LOG): ${missing[*]}"
    apt_get update
    apt_get install -y --no-install-recommends "${missing[@]}"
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

# Builds the given targets, or everything.
build() {
  local werror=OFF
  [ "${CI:-}" = "true" ] && werror=ON
  cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMERNIX_WERROR="$werror" >/dev/null
  local targets=()
  [ $# -eq 0 ] || targets=(--target "$@")
  cmake --build "$BUILD_DIR" -j "$JOBS" "${targets[@]}"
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
  local work fuzzers
  work=$(mktemp -d)
  # The fuzzers run in the scratch folder; the build folder may be given
  # relative to this one or absolute.
  fuzzers=$(cd "$dir/fuzz" && pwd)
  for target in parse_number float_format conversion side_conversion cli_batch; do
    # The checked-in seeds stay untouched; new inputs go to a scratch corpus.
    mkdir -p "$work/$target"
    cp tests/fuzz-corpus/$target/* "$work/$target/"
    echo "== fuzzing $target for ${seconds}s"
    local status=0
    (cd "$work" && "$fuzzers/${target}_fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
       -timeout=10 "$work/$target" >"$work/$target.log" 2>&1) || status=$?
    grep -E 'stat::number_of_executed_units|ERROR|SUMMARY|Test unit written' "$work/$target.log" || true
    [ "$status" -eq 0 ] || { tail -40 "$work/$target.log" >&2; echo "fuzzer $target failed; inputs in $work" >&2; exit 1; }
  done
  rm -rf "$work"
}

# mernix-cli.exe for 64-bit Windows, cross-built with mingw-w64 in
# ${BUILD_DIR}-windows and run under wine against the Linux build's
# mernix-cli and its tests; then the zip for Windows users (docs/windows.md).
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine wine64)
windows() {
  PACKAGES+=("${WINDOWS_PACKAGES[@]}")
  install_missing
  build mernix-cli cli_tests
  local werror=OFF dir=${BUILD_DIR}-windows
  [ "${CI:-}" = "true" ] && werror=ON
  cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMERNIX_GUI=OFF -DMERNIX_BENCH=OFF -DMERNIX_WERROR="$werror" -DMERNIX_LINUX_BUILD="$(cd "$BUILD_DIR" && pwd)" >/dev/null
  cmake --build "$dir" -j "$JOBS"
  (cd "$dir" && ctest --output-on-failure --no-tests=error -j "$JOBS" --timeout 1800)
  (cd "$dir" && cpack >/dev/null && python3 -m zipfile -l mernix-cli-*-win64.zip)
}

case "${1:-run}" in
  # The window needs only its own program; the tests and benchmarks wait for `test`.
  run) install_missing; build mernix; exec "$BUILD_DIR/app/mernix" ;;
  test) install_missing; build; run_tests ;;
  build) build ;;
  sanitize) install_missing; sanitize ;;
  fuzz) install_missing; fuzz ;;
  windows) windows ;;
  *) echo "usage: $0 run|test|build|sanitize|fuzz|windows" >&2; exit 2 ;;
esac
