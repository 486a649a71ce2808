#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Windows build's mernix-cli.exe under wine with the arguments given,
# standing in for the program itself: the Linux tests run the .exe through
# it (MERNIX_CLI_UNDER_TEST). WINEPREFIX and the .exe's path come from the
# test's environment (tests/windows/CMakeLists.txt).
# wine turns the arguments into the Windows command line by the character
# set of the locale: a UTF-8 one, whichever language the test asks for.
case "${LC_ALL:-${LC_CTYPE:-${LANG:-}}}" in
  *.UTF-8 | *.utf8) ;;
  *) export LC_CTYPE=C.UTF-8; unset LC_ALL ;;
esac
# The tests' shared wine server has its socket here (wine-prefix.sh).
export TMPDIR="$WINEPREFIX-tmp"
exec "${MERNIX_WINE:-wine}" "$MERNIX_WINDOWS_CLI" "$@"
