#!/usr/bin/env bash
# The whole suite, end-to-end tests included, built with AddressSanitizer,
# UndefinedBehaviorSanitizer and the leak checker (the asan preset). The toolkit's libraries have
# no frame pointers, so the preset unwinds slowly: only then do leak reports name the library that
# keeps the memory, which is what tests/asan/lsan.supp goes by.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset asan
cmake --build --preset asan -j "$(nproc)"
# The monkey stays out until it holds on CI's two cores under the sanitizer's slowness: there it
# meets a GTK warning of a notebook tab drawn at a negative size. It still runs unsanitized, in
# scripts/ci/monkey.sh.
ctest --preset asan -E '^e2e_monkey$'
