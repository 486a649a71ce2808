# Installs the build into a scratch prefix and checks that every file the
# desktop needs is there and that the launcher and the metadata point at
# installed files.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DGUI=ON|OFF -DAPPSTREAM_ID=... -DICON_SIZES=...
#         -P CheckInstallLayout.cmake
include(GNUInstallDirs)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected
  "${CMAKE_INSTALL_BINDIR}/mernix-cli"
  "${CMAKE_INSTALL_MANDIR}/man1/mernix-cli.1.gz"
  "${CMAKE_INSTALL_DATADIR}/bash-completion/completions/mernix-cli")
if(GUI)
  set(share "${CMAKE_INSTALL_DATADIR}")
  list(APPEND expected
    "${CMAKE_INSTALL_BINDIR}/mernix"
    "${CMAKE_INSTALL_LIBEXECDIR}/mernix-search-service"
    "${CMAKE_INSTALL_MANDIR}/man1/mernix.1.gz"
    "${CMAKE_INSTALL_MANDIR}/man1/mernix-search-service.1.gz"
    "${share}/applications/mernix.desktop"
    "${share}/metainfo/${APPSTREAM_ID}.metainfo.xml"
    "${share}/icons/hicolor/scalable/apps/mernix.svg")
  foreach(size IN LISTS ICON_SIZES)
    list(APPEND expected "${share}/icons/hicolor/${size}x${size}/apps/mernix.png")
  endforeach()
endif()

set(missing)
foreach(path IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${path}")
    list(APPEND missing "${path}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not installed: ${missing}")
endif()

if(GUI)
  # The launcher starts an installed program and names an installed icon;
  # the metadata names the installed launcher.
  file(STRINGS "${PREFIX}/${share}/applications/mernix.desktop" exec_line REGEX "^Exec=")
  file(STRINGS "${PREFIX}/${share}/applications/mernix.desktop" icon_line REGEX "^Icon=")
  string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec_name "${exec_line}")
  string(REGEX REPLACE "^Icon=" "" icon_name "${icon_line}")
  # By its full installed path: GNOME Shell drops a launcher (and the search
  # provider that names it) whose program is not found on PATH.
  if(NOT exec_name STREQUAL "${PREFIX}/${CMAKE_INSTALL_BINDIR}/mernix" OR NOT EXISTS "${exec_name}")
    message(FATAL_ERROR "the launcher starts '${exec_name}', not the installed ${PREFIX}/${CMAKE_INSTALL_BINDIR}/mernix")
  endif()
  if(NOT EXISTS "${PREFIX}/${share}/icons/hicolor/scalable/apps/${icon_name}.svg")
    message(FATAL_ERROR "the launcher names the icon '${icon_name}', which is not installed")
  endif()
  file(READ "${PREFIX}/${share}/metainfo/${APPSTREAM_ID}.metainfo.xml" metainfo)
  string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]+)</launchable>" _ "${metainfo}")
  if(NOT EXISTS "${PREFIX}/${share}/applications/${CMAKE_MATCH_1}")
    message(FATAL_ERROR "the metadata launches '${CMAKE_MATCH_1}', which is not installed")
  endif()
  string(REGEX MATCH "<id>([^<]+)</id>" _ "${metainfo}")
  if(NOT CMAKE_MATCH_1 STREQUAL APPSTREAM_ID)
    message(FATAL_ERROR "the metadata's id '${CMAKE_MATCH_1}' differs from its file name")
  endif()
endif()
message(STATUS "installed layout complete: ${PREFIX}")
