# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by CPack from the install rules: scripts/package.sh, or
#   cpack --config build/CPackConfig.cmake   (from the build folder, after a build)
# gives orvaline_VERSION-REVISION_ARCH.deb. The shared libraries the program links are turned
# into dependencies by dpkg-shlibdeps; the two others are read at run time: Qt's own translations
# and the Arial-metric fonts the fixed pixel layout was drawn for.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvaline)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The project has published no address: the maintainer is the team, at an address of the domain
# reserved for documentation (RFC 2606), which names no one and reaches no one; lintian refuses
# the reserved .invalid. The home page is given only when the project has one (below).
set(CPACK_PACKAGE_VENDOR "ORVALINE developers")
set(CPACK_PACKAGE_CONTACT "ORVALINE developers <orvaline@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${PAQUET_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation")
if(ORVALINE_URL_PUBLICATION)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ORVALINE_URL_PUBLICATION}/")
endif()
# The first line is the summary, the others the long text (CPack indents them; an empty line
# becomes the paragraph mark " .").
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "blast design on surveyed quarry face profiles
ORVALINE shows the vertical cross-sections of a quarry face surveyed by a
scanner, each with the blast hole planned there, and computes at every
measured point the burden, the distance between the hole and the face: the
smallest, largest and mean burden, the burden at the crest and at the toe,
the face height, the subdrilling, and the points outside the tolerance.

Profiles can be edited, printed, tabulated and saved; without a window, the
figures of every profile are written as JSON or CSV and every profile is
printed to a PDF. The window is laid out for an 800-pixel-wide touch panel.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
