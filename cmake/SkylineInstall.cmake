# The desktop install: `cmake --install` puts the game, its shipped data, a .desktop entry, the icon
# the game's own content paints and AppStream metadata under the prefix. The game finds its data at
# ../share/skyline/data beside its executable, so the installed tree runs from anywhere. CPack makes
# a Debian package of the same tree (scripts/package).
include(GNUInstallDirs)

set(SKYLINE_APP_ID "io.skyline.Skyline")
set(SKYLINE_PACKAGING_DIR ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS skyline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/skyline/data)

configure_file(${PROJECT_SOURCE_DIR}/packaging/skyline.desktop.in
               ${SKYLINE_PACKAGING_DIR}/${SKYLINE_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/skyline.metainfo.xml.in
               ${SKYLINE_PACKAGING_DIR}/${SKYLINE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${SKYLINE_PACKAGING_DIR}/${SKYLINE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SKYLINE_PACKAGING_DIR}/${SKYLINE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon is painted at build time by the content code; writing PNGs needs the window backend.
if(SKYLINE_WINDOW)
    add_executable(skyline-icon app/write_icon.cpp)
    target_link_libraries(skyline-icon PRIVATE skyline_content engine_window)
    set(SKYLINE_ICONS)
    foreach(size 48 128 256)
        set(icon ${SKYLINE_PACKAGING_DIR}/icons/${size}/${SKYLINE_APP_ID}.png)
        add_custom_command(OUTPUT ${icon}
                           COMMAND skyline-icon ${icon} ${size}
                           DEPENDS skyline-icon
                           COMMENT "Painting the ${size} x ${size} icon")
        install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
        list(APPEND SKYLINE_ICONS ${icon})
    endforeach()
    add_custom_target(skyline_icons ALL DEPENDS ${SKYLINE_ICONS})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skyline)
set(CPACK_PACKAGE_VENDOR "Skyline")
set(CPACK_PACKAGE_CONTACT "Skyline maintainers <maintainers@skyline.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${SKYLINE_SUMMARY}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Fill a city block with towers so that every row and column holds each height once and the\n side signs see the right number of towers; each solved block becomes a little city.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The shared libraries the binary links (SDL2, SDL2_mixer, GL, EGL, libstdc++) are found by
# dpkg-shlibdeps; the font is read by path and the GL driver is loaded at run time, so they are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1-mesa-dri")
include(CPack)
