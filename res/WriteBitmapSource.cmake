# Writes one picture file as a C++ byte array (cmake -P, with INPUT, OUTPUT, NAMESPACE and ID).
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
if(size EQUAL 0)
  set(bytes "0") # an array can't be empty; the size says there is nothing
else()
  string(REPEAT "[0-9a-f]" 32 line) # sixteen bytes to a line
  string(REGEX REPLACE "(${line})" "\\1\n" bytes "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
endif()
file(WRITE ${OUTPUT}
"// Picture ${ID}, from ${INPUT}: generated, do not edit.
#include <cstddef>
#include <cstdint>

namespace ${NAMESPACE}::embedded {
extern const std::uint8_t kBitmap${ID}[];
extern const std::size_t kBitmap${ID}Size;
const std::uint8_t kBitmap${ID}[] = {
${bytes}
};
const std::size_t kBitmap${ID}Size = ${size};
} // namespace ${NAMESPACE}::embedded
")
