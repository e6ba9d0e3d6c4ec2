# quorvel_json: nlohmann-json (Debian's nlohmann-json3-dev), header only. A cross build looks for
# packages in its own root only, so there it takes a copy of the build machine's headers.
find_package(nlohmann_json 3 QUIET)
add_library(quorvel_json INTERFACE)
if(nlohmann_json_FOUND)
  target_link_libraries(quorvel_json INTERFACE nlohmann_json::nlohmann_json)
else()
  find_path(QUORVEL_JSON_HEADERS nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
            REQUIRED)
  file(COPY ${QUORVEL_JSON_HEADERS}/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/json-headers)
  target_include_directories(quorvel_json SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/json-headers)
endif()
