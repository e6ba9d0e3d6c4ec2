# quorvel_embed_icons(<sources-var> DIR <folder> NAMESPACE <ns>): compiles every
# <number>-<size>.png of a folder into a byte array <ns>::embedded::kBitmap<number>_<size>, with
# quorvel_embed_file as the bitmaps; res/Icons.cpp lists them as the icon table.
function(quorvel_embed_icons sources_var)
  cmake_parse_arguments(E "" "DIR;NAMESPACE" "" ${ARGN})
  file(GLOB files CONFIGURE_DEPENDS ${E_DIR}/*.png)
  set(sources "")
  foreach(file IN LISTS files)
    get_filename_component(name ${file} NAME_WE)
    if(NOT name MATCHES "^([0-9]+)-([0-9]+)$")
      message(WARNING "${file}: an icon is named <number>-<size>; skipped")
      continue()
    endif()
    set(key ${CMAKE_MATCH_1}_${CMAKE_MATCH_2})
    set(source ${CMAKE_CURRENT_BINARY_DIR}/embedded_icons/Icon${key}.cpp)
    quorvel_embed_file(${source} INPUT ${file} NAMESPACE ${E_NAMESPACE} KEY ${key}
                       COMMENT "Embedding icon ${name}")
    list(APPEND sources ${source})
  endforeach()
  set(${sources_var} ${sources} PARENT_SCOPE)
endfunction()
