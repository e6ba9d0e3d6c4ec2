#!/usr/bin/env bash
# The program built once with clang as a packager would (Release, no tests) and warnings as
# errors, so neither compiler's path rots; a build, not a second test run. GoogleTest and Google
# Benchmark are hidden from it: a build without tests must not look for them.
set -euo pipefail
cd "$(dirname "$0")/../.."
CXX=clang++ cmake -S . -B build/clang -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DQUORVEL_WERROR=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  >/dev/null
cmake --build build/clang -j "$(nproc)"
echo "clang: the program builds"
