#!/usr/bin/env bash
# The whole suite, end-to-end tests included, built with AddressSanitizer,
# UndefinedBehaviorSanitizer and the leak checker (the asan preset). The toolkit's libraries have
# no frame pointers, so the preset unwinds slowly: only then do leak reports name the library that
# keeps the memory, which is what tests/asan/lsan.supp goes by.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset asan
cmake --build --preset asan -j "$(nproc)"
# Two end-to-end tests stay out until they hold on CI's two cores under the sanitizer's slowness
# (both pass on a machine with room): the screens of a whole reading, which there miss their match
# with the headless paint for a reason not found yet, and the monkey, which meets a GTK warning
# of a notebook tab drawn at a negative size. Both still run unsanitized: the reading's screens
# in the default suite, the monkey in scripts/ci/monkey.sh.
ctest --preset asan -E '^e2e_(reading_screens|monkey)$'
