# CMake helpers: a room joins the build, a library of a room, a GoogleTest executable.
include(GoogleTest)

# quorvel_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS l])
function(quorvel_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${QUORVEL_ROOT})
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
