#!/usr/bin/env bash
# Runs each libFuzzer target for a short, bounded time (FUZZ_SECONDS each, 20 by default); a crash,
# a sanitizer report or a broken promise fails, and the input that did it is kept in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/../.."
QUORVEL_FUZZ=1 scripts/install-deps.sh
cmake --preset fuzz >/dev/null
targets=(quorvel_bmp_fuzz quorvel_picture_file_fuzz quorvel_profile_fuzz quorvel_command_line_fuzz
  quorvel_journal_fuzz)
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]}"

seconds=${FUZZ_SECONDS:-20}
seeds=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-fuzz.XXXXXX")
trap 'rm -rf "$seeds"' EXIT
# Starting points: the program's own pictures (as BMP, and as PNG and JPEG a deck may hold), a profile as the program writes it, a command line,
# a journal line as the program writes it.
mkdir -p "$seeds/bmp" "$seeds/picture_file" "$seeds/profile" "$seeds/command_line" "$seeds/journal"
cp res/pictures/1*.bmp "$seeds/bmp/"
for picture in res/pictures/160.bmp res/pictures/249.bmp; do
  name=$(basename "$picture" .bmp)
  convert "$picture" "$seeds/picture_file/$name.png"
  convert "$picture" -alpha set -channel A -evaluate set 50% "$seeds/picture_file/$name-alpha.png"
  convert "$picture" -quality 80 "$seeds/picture_file/$name.jpg"
done
printf '[Recent File List]\nFile1=/home/u/a reading\n[Settings]\nPreviewPages=1\n' \
  >"$seeds/profile/written.ini"
printf -- '--nosplash\0-p\0a reading' >"$seeds/command_line/print.args"
cards='"cards":[{"card":"Justice","position":1,"reversed":false}'
for position in 2 3 4 5 6 7 8 9 10; do
  cards+=",{\"card\":\"The ace of Wands\",\"position\":$position,\"reversed\":true}"
done
printf '{%s],"question":"Will it rain?","schema":1,"seed":1766088309,"subject":"The Queen of Cups","time":"2026-12-19T12:44:56+00:00","version":"1.0.0.1"}\n' \
  "$cards" >"$seeds/journal/written.jsonl"

for target in "${targets[@]}"; do
  corpus=$seeds/${target#quorvel_}
  corpus=${corpus%_fuzz}
  echo "fuzzing: $target for $seconds s"
  (cd build/fuzz && TMPDIR=$seeds "tests/fuzz/$target" -max_total_time="$seconds" \
    -close_fd_mask=3 -rss_limit_mb=4096 -artifact_prefix="$target-" "$corpus" 2>"$target.log") ||
    { tail -40 "build/fuzz/$target.log" >&2; echo "FAIL: $target" >&2; exit 1; }
done
echo "fuzzing: nothing found"
