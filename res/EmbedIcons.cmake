# quorvel_embed_icons(<sources-var> DIR <folder> NAMESPACE <ns>): compiles every
# <number>-<size>.png of a folder into a byte array <ns>::embedded::kBitmap<number>_<size>, with
# the same script as the bitmaps; res/Icons.cpp lists them as the icon table.
function(quorvel_embed_icons sources_var)
  cmake_parse_arguments(E "" "DIR;NAMESPACE" "" ${ARGN})
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/WriteBitmapSource.cmake)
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
    add_custom_command(OUTPUT ${source}
      COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${source} -DNAMESPACE=${E_NAMESPACE}
              -DID=${key} -P ${script}
      DEPENDS ${file} ${script}
      COMMENT "Embedding icon ${name}"
      VERBATIM)
    list(APPEND sources ${source})
  endforeach()
  set(${sources_var} ${sources} PARENT_SCOPE)
endfunction()
