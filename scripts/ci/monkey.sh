#!/usr/bin/env bash
# The monkey on its own (it takes minutes, so the default test preset leaves it out): seeded random
# input to the real program under a window manager. MONKEY_SEED, MONKEY_EVENTS, MONKEY_SECONDS.
set -euo pipefail
cd "$(dirname "$0")/../.."
ctest --preset monkey
