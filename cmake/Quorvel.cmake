# CMake helpers: a room joins the build, a library of a room, a GoogleTest executable.
include(GoogleTest)

# Precompiled headers for what is parsed again and again: GoogleTest's in every test, the toolkit's
# in its host. Off where a compiler launcher (ccache) caches whole files instead, and in the
# packagers' builds (scripts/ci/release-builds.sh), which show that each file includes what it uses.
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(quorvel_pch_default OFF)
else()
  set(quorvel_pch_default ON)
endif()
option(QUORVEL_PCH "Precompile GoogleTest's and the toolkit's headers" ${quorvel_pch_default})

# GoogleTest's header, parsed once: the first test's precompiled header serves every later one
# compiled with the same definitions. The tests on the toolkit have its definitions, so their own.
function(quorvel_test_pch name libs)
  if(NOT QUORVEL_PCH)
    return()
  endif()
  get_property(first GLOBAL PROPERTY QUORVEL_FIRST_TEST_PCH)
  if(quorvel_platform_wx IN_LIST libs OR NOT first)
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h>)
    if(NOT first)
      set_property(GLOBAL PROPERTY QUORVEL_FIRST_TEST_PCH ${name})
    endif()
  else()
    target_precompile_headers(${name} REUSE_FROM ${first})
  endif()
endfunction()

# quorvel_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS l])
function(quorvel_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${QUORVEL_ROOT})
  quorvel_test_pch(${name} "${T_LIBS}")
  if(CMAKE_CROSSCOMPILING)
    # One test per executable: asking each one for its list under wine at build time costs more
    # than it tells.
    add_test(NAME ${name} COMMAND ${name})
    if(T_LABELS)
      set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    endif()
  elseif(T_LABELS)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${T_LABELS}")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# quorvel_add_library(NAME SOURCES ... [LIBS ...]): a room's library, included from the root.
function(quorvel_add_library name)
  cmake_parse_arguments(L "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${QUORVEL_ROOT})
  target_link_libraries(${name} PUBLIC ${L_LIBS})
endfunction()

# A room joins the build once it has a CMakeLists of its own.
macro(quorvel_room dir)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endmacro()
