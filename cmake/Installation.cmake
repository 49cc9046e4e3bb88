# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install: the program, its desktop entry, its icon and the samples.
# Bitmaps and our translations are compiled into the program (Qt resources); Qt's own translations
# come from the system (qt6-translations-l10n), found through QLibraryInfo. Config.cfg is created
# beside the program, or in ~/.config/orvaline where that folder cannot be written.
# The entry declares no file type: profile files are ".log", which the desktop types as text/x-log
# by name before any content is read, so claiming "*.log" would hand every system log to ORVALINE.
include(GNUInstallDirs)
# Folders 0755 whatever the umask of the build (the package's folders too).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS orvaline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/resources/orvaline.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icones/orvaline.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(taille 48 64)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icones/orvaline_${taille}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}x${taille}/apps RENAME orvaline.png)
endforeach()

# CMAKE_INSTALL_DOCDIR is share/doc/orvaline (the project's name).
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/samples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/samples
        FILES_MATCHING PATTERN "*.log")

# The manual pages (English, and French under man/fr), the software-centre metadata, the package's
# copyright and changelog: made in packaging/.
install(FILES ${DOSSIER_PAQUET}/man/orvaline.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${DOSSIER_PAQUET}/man/fr/orvaline.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1)
install(FILES ${DOSSIER_PAQUET}/orvaline.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${DOSSIER_PAQUET}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
