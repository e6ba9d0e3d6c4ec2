# Writes the source that compiles one picture file into the program (cmake -P, with INPUT, OUTPUT,
# NAMESPACE and ID): NAMESPACE::embedded::kBitmapID[] and kBitmapIDEnd[], just past its last byte.
# The bytes go in through the assembler's .incbin, as they stand: no compiler reads a megabyte of
# array literal. The end is an address, not a size kept in memory: a size stored beside the bytes
# would page them in when the table of pictures is built at start, whether they are drawn or not.

# An array's name as the compiler spells it (the Itanium C++ ABI, which GCC and clang use on
# Linux and on MinGW alike): _ZN, each name as <length><name>, then E.
function(mangled out qualified)
  string(REPLACE "::" ";" names "${qualified}")
  set(symbol "_ZN")
  foreach(name IN LISTS names)
    string(LENGTH "${name}" length)
    string(APPEND symbol "${length}${name}")
  endforeach()
  set(${out} "${symbol}E" PARENT_SCOPE)
endfunction()
mangled(begin "${NAMESPACE}::embedded::kBitmap${ID}")
mangled(end "${NAMESPACE}::embedded::kBitmap${ID}End")

file(WRITE ${OUTPUT}
"// Picture ${ID}, from ${INPUT}: generated, do not edit.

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
        \".globl ${begin}\\n\"
        \".globl ${end}\\n\"
        \"${begin}:\\n\"
        \".incbin \\\"${INPUT}\\\"\\n\"
        \"${end}:\\n\"
        \".byte 0\\n\" // an empty file still has an address of its own
        QUORVEL_PREVIOUS_SECTION);
")
