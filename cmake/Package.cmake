# CPack: the package's metadata for every platform, and the generator each platform uses (a .deb
# on Linux; another platform adds its own branch).
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR "The Quorvel developers")
set(CPACK_PACKAGE_CONTACT "The Quorvel developers <quorvel@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/quorvel/quorvel")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tarot reading in the Celtic cross")
# Lines as Debian shows them (at most 80 columns each).
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Quorvel lays out a ten-card tarot reading in the Celtic cross and explains it"
  "one position at a time: pick a subject card, watch a short shuffle, and it"
  "deals ten different cards of the 78-card deck, each upright or reversed, shows"
  "them as pictures and prints the spread on one page.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${CMAKE_SOURCE_DIR}/README.md)
set(CPACK_STRIP_FILES ON)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND QUORVEL_WX)
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
  set(CPACK_DEBIAN_PACKAGE_SECTION misc)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # A native package keeps its history as changelog.gz beside the copyright file.
  configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
    COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/changelog
    DEPENDS ${CMAKE_BINARY_DIR}/changelog
    VERBATIM)
  add_custom_target(quorvel_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
  install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
elseif(WIN32)
  include(${CMAKE_SOURCE_DIR}/cmake/WindowsPackage.cmake)
endif()

include(CPack)
