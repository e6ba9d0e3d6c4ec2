# quorvel_embed_file(<source> INPUT <file> NAMESPACE <ns> KEY <key> COMMENT <text>): a rule that
# writes <source>, which compiles one file into <ns>::embedded::kBitmap<key>[] (and its end,
# kBitmap<key>End[]).
function(quorvel_embed_file source)
  cmake_parse_arguments(F "" "INPUT;NAMESPACE;KEY;COMMENT" "" ${ARGN})
  set(script ${QUORVEL_ROOT}/res/WriteBitmapSource.cmake)
  add_custom_command(OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${F_INPUT} -DOUTPUT=${source} -DNAMESPACE=${F_NAMESPACE}
            -DID=${F_KEY} -P ${script}
    DEPENDS ${F_INPUT} ${script}
    COMMENT "${F_COMMENT}"
    VERBATIM)
  # The compiler's own list of what an object depends on leaves out what the assembler reads.
  set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS ${F_INPUT})
endfunction()

# quorvel_embed_bitmaps: compiles every <number>.bmp of a folder into byte arrays and a table.
# quorvel_embed_bitmaps(<sources-var> DIR <folder> NAMESPACE <ns> FUNCTION <name>) sets
# <sources-var> to the generated sources; <ns>::<name>() then gives the table as a span.
function(quorvel_embed_bitmaps sources_var)
  cmake_parse_arguments(E "" "DIR;NAMESPACE;FUNCTION" "" ${ARGN})
  file(GLOB files CONFIGURE_DEPENDS ${E_DIR}/*.bmp)
  string(MAKE_C_IDENTIFIER "${E_NAMESPACE}_${E_FUNCTION}" key) # two tables may share a name
  set(gen ${CMAKE_CURRENT_BINARY_DIR}/embedded_${key})
  set(sources ${gen}/${E_FUNCTION}Table.cpp)
  set(declarations "")
  set(entries "")
  set(ids "")
  foreach(file IN LISTS files)
    get_filename_component(name ${file} NAME_WE)
    if(NOT name MATCHES "^[0-9]+$")
      message(WARNING "${file}: a picture is named by its number; skipped")
      continue()
    endif()
    math(EXPR id "${name}") # 0249 and 249 are the same number
    if(id IN_LIST ids)
      message(FATAL_ERROR "${file}: picture ${id} is there twice")
    endif()
    list(APPEND ids ${id})
    set(source ${gen}/Bitmap${id}.cpp)
    quorvel_embed_file(${source} INPUT ${file} NAMESPACE ${E_NAMESPACE} KEY ${id}
                       COMMENT "Embedding picture ${id}")
    list(APPEND sources ${source})
    string(APPEND declarations
      "extern const std::uint8_t kBitmap${id}[];\nextern const std::uint8_t kBitmap${id}End[];\n")
    string(APPEND entries "      {${id}, {embedded::kBitmap${id}, embedded::kBitmap${id}End}},\n")
  endforeach()

  if(entries STREQUAL "")
    set(body "  return {};")
  else()
    set(body "  static const platform::BitmapResource table[] = {\n${entries}  };\n  return table;")
  endif()
  # Rewritten only when the list changes, so a reconfigure rebuilds nothing.
  file(CONFIGURE OUTPUT ${gen}/${E_FUNCTION}Table.cpp CONTENT
"// The pictures of ${E_DIR}, by number: generated, do not edit.
#include \"platform/base/ResourceTypes.h\"

#include <cstdint>
#include <span>

namespace ${E_NAMESPACE}::embedded {
${declarations}} // namespace ${E_NAMESPACE}::embedded

namespace ${E_NAMESPACE} {
std::span<const platform::BitmapResource> ${E_FUNCTION}() {
${body}
}
} // namespace ${E_NAMESPACE}
" @ONLY)
  set(${sources_var} ${sources} PARENT_SCOPE)
endfunction()
