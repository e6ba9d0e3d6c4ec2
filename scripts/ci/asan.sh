#!/usr/bin/env bash
# The whole suite, end-to-end tests included, built with AddressSanitizer,
# UndefinedBehaviorSanitizer and the leak checker (the asan preset). The toolkit's libraries have
# no frame pointers, so the preset unwinds slowly: only then do leak reports name the library that
# keeps the memory, which is what tests/asan/lsan.supp goes by. The tree is built with clang (GCC
# builds the others): it is CI's clang build of every file, and it builds and runs faster.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset asan
cmake --build --preset asan -j "$(nproc)"
# The monkey too, at the preset's 300 events: at the sanitizer's speed it sends keys while the
# program is still busy with the ones before, which is what it is for.
ctest --preset asan
