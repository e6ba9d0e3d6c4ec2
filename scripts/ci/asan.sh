#!/usr/bin/env bash
# The whole suite, end-to-end tests included, built with AddressSanitizer,
# UndefinedBehaviorSanitizer and the leak checker (the asan preset). The toolkit's libraries have
# no frame pointers, so the preset unwinds slowly: only then do leak reports name the library that
# keeps the memory, which is what tests/asan/lsan.supp goes by.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset asan
cmake --build --preset asan -j "$(nproc)"
# The monkey stays out until it holds on two cores under the sanitizer's slowness: there (seeds 11
# and 33 pinned with taskset -c 0,1) an interpretation box now and then hears none of the keys the
# clean-up sends it, which the X server hands to no window of the program. It still runs
# unsanitized, in scripts/ci/monkey.sh.
ctest --preset asan -E '^e2e_monkey$'
