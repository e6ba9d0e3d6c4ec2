#!/usr/bin/env bash
# Redraws every picture into res/ with the artwork generator; the contact sheets (100% and 200%) go to build/artwork.
set -euo pipefail
cd "$(dirname "$0")/.."
QUORVEL_ARTWORK=1 scripts/install-deps.sh
cmake --preset artwork
cmake --build --preset artwork --target quorvel_artwork
build/artwork/tools/quorvel_artwork . build/artwork
