#!/usr/bin/env bash
# The whole suite, end-to-end tests and the monkey included, built with AddressSanitizer,
# UndefinedBehaviorSanitizer and the leak checker (the asan preset). The toolkit's libraries have
# no frame pointers, so the preset unwinds slowly: only then do leak reports name the library that
# keeps the memory, which is what tests/asan/lsan.supp goes by.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset asan
cmake --build --preset asan -j "$(nproc)"
ctest --preset asan
