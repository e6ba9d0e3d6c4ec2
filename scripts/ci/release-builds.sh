#!/usr/bin/env bash
# The program built as a packager would (Release, -O3, no tests), once with GCC and once with
# clang, warnings as errors: the presets build at -O2 with GCC only, and each compiler warns about
# other things at -O3. Builds, not second test runs. GoogleTest and Google Benchmark are hidden:
# a build without tests must not look for them.
set -euo pipefail
cd "$(dirname "$0")/../.."
for compiler in g++ clang++; do
  CXX=$compiler cmake -S . -B "build/release-$compiler" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DQUORVEL_WERROR=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
  cmake --build "build/release-$compiler" -j "${JOBS:-$(nproc)}"
  echo "release build: the program builds with $compiler"
done
