# The C++ sources of every room, relative to the root (for checks over the whole tree).
function(quorvel_room_sources out root)
  set(globs)
  foreach(room app bench cli deck platform reading res tests tools view)
    list(APPEND globs ${root}/${room}/*.cpp ${root}/${room}/*.h)
  endforeach()
  set(configure_depends CONFIGURE_DEPENDS) # a new file configures the build again
  if(CMAKE_SCRIPT_MODE_FILE)
    set(configure_depends)
  endif()
  file(GLOB_RECURSE found RELATIVE ${root} ${configure_depends} ${globs})
  set(${out} ${found} PARENT_SCOPE)
endfunction()
