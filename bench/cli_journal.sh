#!/usr/bin/env bash
# quorvel-cli against the size of its journal: `show latest` and `history -n 20` on a journal of
# 1,000 readings and one of 300,000, side by side (the median of several runs, and the largest
# resident size), after a first run that makes the line index. The first run's cost is printed
# too: it reads the whole journal once.
# Run from the top of a built tree: bash bench/cli_journal.sh [build/default]
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/default}/quorvel-cli
[ -x "$cli" ] || { echo "no $cli: build quorvel-cli first" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-cli-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
runs=${RUNS:-9}

# Real readings to repeat: fifty seeds, dealt and journaled by the program's own deal.
seedhome=$work/seeds
for seed in $(seq 1000 1049); do
  XDG_DATA_HOME=$seedhome "$cli" read --no-subject --seed "$seed" >/dev/null
done
make_journal() { # COUNT DIR
  mkdir -p "$2/Quorvel"
  python3 - "$1" "$seedhome/Quorvel/readings.jsonl" "$2/Quorvel/readings.jsonl" <<'PY'
import sys
count, source, target = int(sys.argv[1]), sys.argv[2], sys.argv[3]
lines = open(source, encoding="utf-8").read().splitlines()
with open(target, "w", encoding="utf-8") as out:
    for k in range(count):
        out.write(lines[k % len(lines)] + "\n")
PY
}

# Milliseconds of wall time and the peak resident size in KB of one run.
measure() { # DIR ARGS...
  local dir=$1
  shift
  local start end
  start=$(date +%s%N)
  XDG_DATA_HOME=$dir /usr/bin/time -f %M -o "$work/rss" "$cli" "$@" >"$work/out"
  end=$(date +%s%N)
  echo "$(((end - start) / 1000)) $(cat "$work/rss")"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -A first time rss
for count in 1000 300000; do
  dir=$work/j$count
  make_journal "$count" "$dir"
  read -r us kb < <(measure "$dir" show latest)
  first[$count]=$us
  for command in "show latest" "history -n 20"; do
    : >"$work/times"
    : >"$work/sizes"
    for _ in $(seq "$runs"); do
      # shellcheck disable=SC2086
      read -r us kb < <(measure "$dir" $command)
      echo "$us" >>"$work/times"
      echo "$kb" >>"$work/sizes"
    done
    time[$count,$command]=$(median <"$work/times")
    rss[$count,$command]=$(sort -n "$work/sizes" | tail -1)
  done
  size[$count]=$(du -m "$dir/Quorvel/readings.jsonl" | cut -f1)
done

printf '%-28s %16s %16s %8s\n' "quorvel-cli" "1,000 readings" "300,000 readings" "ratio"
printf '%-28s %13s MB %13s MB\n' "journal size" "${size[1000]}" "${size[300000]}"
for command in "show latest" "history -n 20"; do
  a=${time[1000,$command]} b=${time[300000,$command]}
  printf '%-28s %13.1f ms %13.1f ms %7.2fx\n' "$command (median of $runs)" \
    "$(echo "$a / 1000" | bc -l)" "$(echo "$b / 1000" | bc -l)" "$(echo "$b / $a" | bc -l)"
  printf '%-28s %13s KB %13s KB\n' "  peak resident" "${rss[1000,$command]}" "${rss[300000,$command]}"
done
printf '%-28s %13.1f ms %13.1f ms\n' "first run (makes the index)" \
  "$(echo "${first[1000]} / 1000" | bc -l)" "$(echo "${first[300000]} / 1000" | bc -l)"
