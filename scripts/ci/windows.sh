#!/usr/bin/env bash
# The Windows build: cross-built with MinGW-w64, its tests run under wine in a prefix of its own.
set -euo pipefail
cd "$(dirname "$0")/../.."
QUORVEL_WINDOWS=1 scripts/install-deps.sh
cmake --preset windows
cmake --build --preset windows -j "$(nproc)"

# The prefix is made once, before the tests start several wine processes at once.
export WINEPREFIX="$PWD/build/windows/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  # Debian's wine64 keeps its loader and server off PATH.
  wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
  wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
  "$wine" wineboot --init
  "$wineserver" -w
fi
ctest --preset windows

# The package: the exe, the read-me and the licence, nothing else.
cmake --build --preset windows --target package
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
zip="build/windows/quorvel-$version-win64.zip"
expected="LICENSE.txt README.txt quorvel.exe"
listed=$(cmake -E tar tf "$zip" | sort | xargs)
if [ "$listed" != "$expected" ]; then
  echo "$zip holds: $listed (expected: $expected)" >&2
  exit 1
fi
# The texts end every line as Windows does (Notepad shows a bare line feed as nothing).
unpacked=$(mktemp -d build/windows/unpacked.XXXXXX)
(cd "$unpacked" && cmake -E tar xf "../$(basename "$zip")")
for text in LICENSE.txt README.txt; do
  if [ "$(grep -c $'\r$' "$unpacked/$text")" != "$(wc -l <"$unpacked/$text")" ]; then
    echo "$text in $zip has lines without CRLF" >&2
    exit 1
  fi
done
rm -rf "$unpacked"
