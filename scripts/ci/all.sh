#!/usr/bin/env bash
# What CI runs after the README's test command: the checks that need trees or tools of their
# own. Each is a script of its own and can be run alone; they reuse build/default where they can.
set -euo pipefail
cd "$(dirname "$0")/../.."
for check in monkey valgrind fuzz windows package release-builds asan; do
  echo "== scripts/ci/$check.sh"
  start=$SECONDS
  "scripts/ci/$check.sh"
  echo "== scripts/ci/$check.sh passed in $((SECONDS - start)) s"
done
