# What `cmake --install` lays out on Linux beside the executable (installed where it is made): the
# desktop entry, the icon theme's icons, the AppStream metainfo, the man page and the licence.
set(desktop ${CMAKE_SOURCE_DIR}/res/desktop)

install(FILES ${desktop}/${QUORVEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${desktop}/${QUORVEL_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${QUORVEL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${QUORVEL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# res/desktop/icons/<size>.png and scalable.svg, each under the theme's folder for its size.
set(theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
file(GLOB icons CONFIGURE_DEPENDS ${desktop}/icons/*.png)
foreach(icon IN LISTS icons)
  get_filename_component(size ${icon} NAME_WE)
  install(FILES ${icon} DESTINATION ${theme}/${size}x${size}/apps RENAME ${QUORVEL_APP_ID}.png)
endforeach()
install(FILES ${desktop}/icons/scalable.svg DESTINATION ${theme}/scalable/apps
        RENAME ${QUORVEL_APP_ID}.svg)

# The man page from the program's own --help and --version, asked without a display as in a build
# chroot; compressed without a time stamp, as Debian wants it.
find_program(QUORVEL_HELP2MAN help2man)
find_program(QUORVEL_GZIP gzip)
if(QUORVEL_HELP2MAN AND QUORVEL_GZIP AND NOT CMAKE_CROSSCOMPILING)
  set(man ${CMAKE_BINARY_DIR}/quorvel.1)
  add_custom_command(OUTPUT ${man}.gz
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            ${QUORVEL_HELP2MAN} --no-info --include=${desktop}/quorvel.h2m --output=${man}
            $<TARGET_FILE:quorvel>
    COMMAND ${QUORVEL_GZIP} -9nf ${man}
    DEPENDS quorvel ${desktop}/quorvel.h2m
    COMMENT "Writing the man page quorvel.1 with help2man"
    VERBATIM)
  add_custom_target(quorvel_man ALL DEPENDS ${man}.gz)
  install(FILES ${man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(WARNING "help2man or gzip not found (or cross-compiling): no man page is installed")
endif()

# The licence, also in Debian's machine-readable form, made from LICENSE so the two agree.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE licence)
string(REGEX REPLACE "^MIT License\n\n" "" licence "${licence}")
string(REGEX REPLACE "\n+$" "" licence "${licence}")
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " licence "${licence}")
set(QUORVEL_LICENSE_INDENTED " ${licence}")
configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/copyright.in ${CMAKE_BINARY_DIR}/copyright @ONLY)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_BINARY_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
