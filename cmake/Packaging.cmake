# The Debian package, built with `cpack -G DEB` in the build folder. Its
# dependencies on the Qt 6 runtime are computed from the binaries by
# dpkg-shlibdeps (package dpkg-dev).

# The project's own address, the one the About box gives.
set(MERNIX_PACKAGE_MAINTAINER "Команда Мерникс <mernix@example.org>"
    CACHE STRING "Maintainer written into the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mernix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Мерникс")
set(CPACK_PACKAGE_CONTACT "${MERNIX_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "converter of physical units with a Russian interface")
# Lines of at most 80 columns: CPack indents each one for the control file.
set(CPACK_PACKAGE_DESCRIPTION
    "Мерникс converts a value typed beside any unit into every other unit of\n"
    "the same quantity: thirty quantities from length, mass and time to\n"
    "pressure, energy, temperature, data sizes and the electrical quantities,\n"
    "with old Russian and European measures. The numbers are printed in a\n"
    "chosen notation and precision and can be saved as a text file.\n"
    "The package also holds mernix-cli, the same conversions from the\n"
    "command line.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # mernix_1.0.0_amd64.deb
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")  # Qt's own texts in Russian
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)

include(CPack)
