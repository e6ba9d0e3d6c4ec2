# The Windows package: a ZIP of quorvel.exe, the licence and a short read-me, named
# quorvel-<version>-win64.zip.
install(TARGETS quorvel RUNTIME DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/platform/win32/README.txt ${CMAKE_SOURCE_DIR}/LICENSE
        DESTINATION .)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME quorvel-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
