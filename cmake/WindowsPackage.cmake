# The Windows package: a ZIP of quorvel.exe, the licence and a short read-me, named
# quorvel-<version>-win64.zip.
install(TARGETS quorvel RUNTIME DESTINATION .)
# The texts with Windows' line ends, the licence named as a text file, for Notepad.
configure_file(${CMAKE_SOURCE_DIR}/platform/win32/README.txt ${CMAKE_BINARY_DIR}/package/README.txt
               @ONLY NEWLINE_STYLE CRLF)
configure_file(${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/package/LICENSE.txt
               @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/package/README.txt ${CMAKE_BINARY_DIR}/package/LICENSE.txt
        DESTINATION .)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME quorvel-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
