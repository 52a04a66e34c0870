# The Debian package, built by `make package` (cpack -G DEB on the Release
# build): termwerk_<version>_<arch>.deb with its dependencies read from the
# binaries by dpkg-shlibdeps. scripts/check-package.sh inspects the result.
set(CPACK_GENERATOR DEB)
# cpack installs through the target preinstall, which would otherwise build
# everything first, tests and benchmarks included; `make package` builds the
# programs and data the package holds itself.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_PACKAGE_NAME termwerk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Termwerk-Team")
set(CPACK_PACKAGE_CONTACT "Termwerk-Team <team@termwerk.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "minimiser for Boolean functions of one to eight variables")
set(CPACK_PACKAGE_DESCRIPTION
    "Termwerk takes the truth table of a Boolean function of one to eight\n"
    "variables and writes its canonical and minimised disjunctive normal form\n"
    "(DNF) and, on request, conjunctive normal form (CNF). It is meant for\n"
    "people learning and teaching digital logic and for engineers checking a\n"
    "small function.\n"
    "\n"
    "The package holds the window program termwerk (Qt 6) and the command\n"
    "termwerk-cli for scripts. Both speak German.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside what dpkg-shlibdeps reads from the binaries: Qt's own German texts
# (context menus, dialogs), which the window loads at start, and the
# libraries loaded on demand (loader/on_demand.cmake), which the binaries do
# not name.
get_property(on_demand GLOBAL PROPERTY TERMWERK_ON_DEMAND_PACKAGES)
set(depends qt6-translations-l10n ${on_demand})
list(REMOVE_DUPLICATES depends)
list(JOIN depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TERMWERK_HOMEPAGE})

include(CPack)
