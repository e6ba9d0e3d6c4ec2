#!/usr/bin/env bash
# The one command that sets up, builds and starts Quorvel; arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Quorvel needs a graphical display, and none is set (DISPLAY or WAYLAND_DISPLAY)." >&2
  exit 1
fi
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target quorvel
exec build/default/quorvel "$@"
