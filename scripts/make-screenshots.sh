#!/usr/bin/env bash
# Retakes the screenshots the metainfo shows (res/desktop/screenshots/) from the real program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default
cmake --build --preset default --target quorvel quorvel-cli
OUT=$PWD/res/desktop/screenshots QUORVEL=$PWD/build/default/quorvel bash tests/e2e/screenshots.sh
OUT=$PWD/res/desktop/screenshots QUORVEL=$PWD/build/default/quorvel \
  QUORVEL_CLI=$PWD/build/default/quorvel-cli bash tests/e2e/reading_pane.sh
