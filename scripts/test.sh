#!/usr/bin/env bash
# The contributor's loop: sets up, builds the default preset and runs its whole suite, the
# end-to-end tests under Xvfb included. CI runs this first, then scripts/ci/all.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
ctest --preset default
