#!/usr/bin/env bash
# The program built once with clang as a packager would (Release, no tests) and warnings as
# errors, so neither compiler's path rots; a build, not a second test run.
set -euo pipefail
cd "$(dirname "$0")/../.."
CXX=clang++ cmake -S . -B build/clang -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DQUORVEL_WERROR=ON >/dev/null
cmake --build build/clang -j "$(nproc)"
echo "clang: the program builds"
