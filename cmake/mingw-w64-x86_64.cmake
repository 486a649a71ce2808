# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building mernix-cli for 64-bit Windows with Debian's mingw-w64
# (g++-mingw-w64-x86-64-posix, GCC 12: long double is the same 80-bit x87
# format as on Linux). Used by `./dev.sh windows`:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DMERNIX_GUI=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MERNIX_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MERNIX_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MERNIX_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MERNIX_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MERNIX_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
