# The build's boundary between rooms and libraries: fails when a file includes the header of a
# library that its room may not use (cmake/include-boundary.txt says which may). Run as
#   cmake -DROOT=<source dir> -DSTAMP=<file touched on success> -P IncludeBoundary.cmake
# (the top CMakeLists runs it at every build whose sources changed).
file(STRINGS ${ROOT}/cmake/include-boundary.txt lines REGEX "^[^#]")
set(patterns)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
  list(POP_FRONT fields pattern)
  list(APPEND patterns "${pattern}")
  string(MD5 key "${pattern}")
  set(rooms_${key} ${fields})
endforeach()

# The standard library (C's headers under their C++ names) and the C and POSIX headers a
# program of any room may call on: open to every room.
string(CONCAT open_regex "^([a-z_]+|sys/[a-z]+\\.h|(assert|ctype|dirent|errno|fcntl|grp|"
       "langinfo|limits|locale|malloc|math|poll|pwd|signal|stdint|stdio|stdlib|string|strings|"
       "io|termios|time|unistd|wchar)\\.h)$")

include(${CMAKE_CURRENT_LIST_DIR}/SourceRooms.cmake)
quorvel_room_sources(sources ${ROOT})
set(faults)
foreach(source IN LISTS sources)
  file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*<")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^[^<]*<([^>]+)>.*$" "\\1" header "${include}")
    set(listed FALSE)
    foreach(pattern IN LISTS patterns)
      if(header MATCHES "${pattern}")
        set(listed TRUE)
        string(MD5 key "${pattern}")
        set(allowed FALSE)
        foreach(room IN LISTS rooms_${key})
          string(FIND "${source}" "${room}" at)
          if(at EQUAL 0)
            set(allowed TRUE)
          endif()
        endforeach()
        if(NOT allowed)
          list(APPEND faults "${source}: <${header}> is not for this room")
        endif()
        break()
      endif()
    endforeach()
    if(NOT listed AND NOT header MATCHES "${open_regex}")
      list(APPEND faults "${source}: <${header}> is no library cmake/include-boundary.txt knows")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes across the rooms' boundary:\n  ${text}")
endif()
file(TOUCH ${STAMP})
