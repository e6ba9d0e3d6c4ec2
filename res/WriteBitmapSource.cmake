# Writes the source that compiles one picture file into the program (cmake -P, with INPUT, OUTPUT,
# NAMESPACE and ID): NAMESPACE::embedded::kBitmapID[] and its size kBitmapIDSize. The bytes go in
# through the assembler's .incbin, as they stand: no compiler reads a megabyte of array literal.
file(SIZE ${INPUT} size)

# The array's name as the compiler spells it (the Itanium C++ ABI, which GCC and clang use on
# Linux and on MinGW alike): _ZN, each name as <length><name>, then E.
string(REPLACE "::" ";" names "${NAMESPACE}::embedded::kBitmap${ID}")
set(symbol "_ZN")
foreach(name IN LISTS names)
  string(LENGTH "${name}" length)
  string(APPEND symbol "${length}${name}")
endforeach()
string(APPEND symbol "E")

file(WRITE ${OUTPUT}
"// Picture ${ID}, from ${INPUT}: generated, do not edit.
#include <cstddef>
#include <cstdint>

// COFF's assembler knows no .previous: back to the code, where the compiler left off.
#ifdef _WIN32
#define QUORVEL_READ_ONLY_SECTION \".section .rdata,\\\"dr\\\"\\n\"
#define QUORVEL_PREVIOUS_SECTION \".text\\n\"
#else
#define QUORVEL_READ_ONLY_SECTION \".section .rodata\\n\"
#define QUORVEL_PREVIOUS_SECTION \".previous\\n\"
#endif
__asm__(QUORVEL_READ_ONLY_SECTION
        \".balign 16\\n\"
        \".globl ${symbol}\\n\"
        \"${symbol}:\\n\"
        \".incbin \\\"${INPUT}\\\"\\n\"
        \".byte 0\\n\" // an empty file still has an address of its own
        QUORVEL_PREVIOUS_SECTION);

namespace ${NAMESPACE}::embedded {
extern const std::uint8_t kBitmap${ID}[]; // defined by the assembler above
extern const std::size_t kBitmap${ID}Size;
const std::size_t kBitmap${ID}Size = ${size};
} // namespace ${NAMESPACE}::embedded
")
