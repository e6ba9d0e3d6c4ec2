#!/usr/bin/env bash
# The program built as a packager would (Release, -O3, no tests) with GCC, warnings as errors: the
# presets build at -O2, and GCC warns about other things at -O3 (many of its warnings come from the
# optimiser). clang's warnings come from its front end, whatever the level, and our code never
# asks for NDEBUG: the asan preset builds every file, the tests too, with clang and -Werror, so a
# clang build here would add only time.
# A build, not a second test run. GoogleTest and Google Benchmark are hidden: a build without tests
# must not look for them. No precompiled headers: each file must include what it uses.
set -euo pipefail
cd "$(dirname "$0")/../.."
CXX=g++ cmake -S . -B build/release-g++ -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=OFF -DQUORVEL_WERROR=ON -DQUORVEL_PCH=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
cmake --build build/release-g++ -j "${JOBS:-$(nproc)}"
echo "release build: the program builds with g++"
