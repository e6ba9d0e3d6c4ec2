#!/usr/bin/env bash
# The one command that sets up, builds and runs every test (the end-to-end ones under Xvfb too).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
ctest --preset default
# Checks beyond the unit and end-to-end tests, each a script of its own.
scripts/ci/monkey.sh
scripts/ci/valgrind.sh
scripts/ci/fuzz.sh
scripts/ci/windows.sh
scripts/ci/package.sh
scripts/ci/release-builds.sh
scripts/ci/asan.sh
