# Installing the game like any desktop game: the program, its desktop entry,
# its icons in the hicolor theme, its AppStream metainfo, its manual page and
# changelog; and building a Debian package of all that with `cpack -G DEB` in
# the build folder.
#
#   cmake --install build --prefix ~/.local      (or sudo cmake --install build)
#   cd build && cpack -G DEB
#
# Included from the top-level CMakeLists.txt, so CMAKE_CURRENT_LIST_DIR is
# this folder and PROJECT_* describe the game.

include(GNUInstallDirs)

# TORVENKA_APP_ID, set beside the program in the top-level CMakeLists.txt,
# names the desktop entry, the metainfo and the icons.

# Directories made by the installation are rwxr-xr-x, not group-writable even
# under umask 002 (a stricter umask still narrows them; for the package,
# staging-modes.cmake widens them again).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The program links only system libraries; no $ORIGIN search path (which
# qt_standard_project_setup gives it) in the installed program.
set_target_properties(torvenka PROPERTIES INSTALL_RPATH "")
# Games go to <prefix>/games (/usr/games, /usr/local/games), as Debian puts
# them; both are on its users' PATH. A home-folder install may prefer bin.
set(TORVENKA_INSTALL_GAMESDIR "games" CACHE STRING
    "Folder below the install prefix for the program (games, or bin for ~/.local)")
install(TARGETS torvenka RUNTIME DESTINATION ${TORVENKA_INSTALL_GAMESDIR})
# Beside it, the command that sets Orca up for a braille display, and the
# table it gives Orca, where the command looks: ../share/torvenka/braille.
install(PROGRAMS ${CMAKE_CURRENT_SOURCE_DIR}/braille/torvenka-braille-setup
        DESTINATION ${TORVENKA_INSTALL_GAMESDIR})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/braille/torvenka-ja.utb
        DESTINATION ${CMAKE_INSTALL_DATADIR}/torvenka/braille)

configure_file(${CMAKE_CURRENT_LIST_DIR}/torvenka.desktop.in
               ${CMAKE_CURRENT_BINARY_DIR}/packaging/${TORVENKA_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/torvenka.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/packaging/${TORVENKA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/${TORVENKA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/${TORVENKA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

foreach(size IN LISTS TORVENKA_ICON_SIZES)
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/images/icons/torvenka-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${TORVENKA_APP_ID}.png)
endforeach()

install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

# The manual page, in English and Japanese, and the changelog, compressed
# with gzip -9n as Debian wants them (best compression, no time stamp).
# The manual page is dated by the newest release, as the metainfo and the
# changelog are (tests/packaging checks that all three agree).
set(TORVENKA_RELEASE_DATE "2026-12-13")
set(docs ${CMAKE_CURRENT_BINARY_DIR}/packaging/docs)
configure_file(${CMAKE_CURRENT_LIST_DIR}/torvenka.6.in ${docs}/en/torvenka.6 @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/torvenka.ja.6.in ${docs}/ja/torvenka.6 @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog ${docs}/changelog COPYONLY)
find_program(GZIP gzip REQUIRED)
set(compressed_docs "")
foreach(doc en/torvenka.6 ja/torvenka.6 changelog)
  add_custom_command(OUTPUT ${docs}/${doc}.gz
    COMMAND ${GZIP} -9nkf ${docs}/${doc}
    DEPENDS ${docs}/${doc}
    COMMENT "Compressing ${doc}"
    VERBATIM)
  list(APPEND compressed_docs ${docs}/${doc}.gz)
endforeach()
add_custom_target(torvenka_docs ALL DEPENDS ${compressed_docs})
install(FILES ${docs}/en/torvenka.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${docs}/ja/torvenka.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man6)
install(FILES ${docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The braille set-up command is described in the game's page, which its
# own name leads to.
foreach(dir man6 ja/man6)
  install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/${dir}\")
                file(CREATE_LINK torvenka.6.gz
                     \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/${dir}/torvenka-braille-setup.6.gz\" SYMBOLIC)")
endforeach()

# --- Debian package -------------------------------------------------------
if(NOT CPACK_GENERATOR)
  set(CPACK_GENERATOR "DEB")
endif()
set(CPACK_PACKAGE_NAME "torvenka")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Plessim")
set(CPACK_PACKAGE_CONTACT "Plessim <puzzle@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese proverb kanji puzzle on a 9x9 grid")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.example.com/torvenka/")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Plessim <puzzle@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
# The long description; CPack puts the summary above it.
set(CPACK_PACKAGE_DESCRIPTION
"Torvenka is a logic puzzle: nine symbols, the characters of a Japanese
proverb drawn as brush pictures, go into a 9x9 grid so that each stands
once in every row, every column and every 3x3 block. The game is in
Japanese and comes with two puzzles.")
# The Qt libraries come from dpkg-shlibdeps; what it cannot see is named here:
# the platform plugins Qt loads at run time (xcb, and wayland for a desktop
# without X), and the window's Japanese font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-qpa-plugins, qt6-wayland")
# The beep plays the sound theme's bell through libcanberra, which the game
# opens itself on the first mistake (so dpkg-shlibdeps cannot see it); without
# it the game still plays, ringing the display's bell.
# torvenka-braille-setup, which sets Orca up for a braille display, is a
# Python script; the game itself never needs Python.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra0, libcanberra-pulse, sound-theme-freedesktop, python3")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Folders in the package are rwxr-xr-x, whatever the umask of whoever runs
# cpack; the program loses the sections a Debian build strips too.
set(CPACK_TORVENKA_OBJCOPY "${CMAKE_OBJCOPY}")
set(CPACK_TORVENKA_PROGRAM "${CPACK_PACKAGING_INSTALL_PREFIX}/${TORVENKA_INSTALL_GAMESDIR}/torvenka")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/staging-modes.cmake
                            ${CMAKE_CURRENT_LIST_DIR}/staging-strip.cmake)

include(CPack)
