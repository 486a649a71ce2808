# The zip for Windows users, made by `cpack` in the Windows build folder
# (`./dev.sh windows`): mernix-cli-1.0.0-win64.zip with one folder holding
# the stripped mernix-cli.exe, a README in Russian and the licence, both
# with CR LF line ends for Notepad.
set(readme ${PROJECT_BINARY_DIR}/windows-package/README.txt)
set(licence ${PROJECT_BINARY_DIR}/windows-package/LICENSE.txt)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt ${readme} @ONLY NEWLINE_STYLE CRLF)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE text)
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${licence} "${text}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
install(FILES ${readme} ${licence} DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME mernix-cli)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Мерникс")
set(CPACK_PACKAGE_FILE_NAME mernix-cli-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
include(CPack)
