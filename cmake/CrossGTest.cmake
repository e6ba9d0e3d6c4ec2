# GoogleTest for a cross build: compiled from Debian's sources (libgtest-dev ships them); it names
# its targets GTest::gtest and so on, as find_package(GTest) does on the build machine.
set(QUORVEL_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${QUORVEL_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
foreach(lib gtest gtest_main gmock gmock_main)
  target_compile_options(${lib} PRIVATE -w) # not our sources: their warnings stay out of -Werror
endforeach()
# The build machine's GTest::gtest finds gmock's headers beside its own; so does this one.
target_include_directories(gtest SYSTEM INTERFACE ${QUORVEL_GTEST_SOURCE}/googlemock/include)
