#!/usr/bin/env bash
# Quorvel side by side with a bare wxWidgets MDI program of the same shape: builds both, runs
# them alternately under an X server of its own and prints each figure as Quorvel, bare, ratio
# (medians over the rounds). BENCH_ROUNDS sets the rounds (at least 7 counts), BENCH_WINDOWS the
# spread windows opened at the end of each round, BENCH_BUILD the build folder (build/default).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${BENCH_ROUNDS:-7}
windows=${BENCH_WINDOWS:-50}
out="$root/build/bench"
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-bench.XXXXXX")
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Both programs, the damage timer and the in-process paint benchmark.
QUORVEL_BENCH=1 "$root/scripts/install-deps.sh"
build=${BENCH_BUILD:-$root/build/default}
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target quorvel quorvel_bench -j"${BENCH_JOBS:-6}" >/dev/null
mkdir -p "$out"
g++ -O2 -std=c++20 "$root/bench/bare_mdi.cpp" $(wx-config --cxxflags --libs) -o "$out/bare_mdi"
g++ -O2 -std=c++20 "$root/bench/xsettle.cpp" -lXtst -lXdamage -lX11 -o "$out/xsettle"
quorvel=("$build/quorvel" --nosplash)
bare=("$out/bare_mdi" "$root/res/pictures")

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -1 "$work/display")"
export GTK_OVERLAY_SCROLLING=0 NO_AT_BRIDGE=1 XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

settle() { "$out/xsettle" "$@"; }
field() { echo "$1" | awk -v n="$2" '{print $n}'; }
status_kb() { awk -v k="$2:" '$1 == k {print $2}' "/proc/$1/status"; }
# Nanoseconds every thread of the process has run.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f\n", s}'; }
window_id() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
wait_window() {
  for _ in $(seq 200); do [ -n "$(window_id "$1")" ] && return 0; sleep 0.02; done
  echo "bench: no window \"$1\"" >&2
  return 1
}
record() { echo "$2" >>"$work/$1"; } # record FIGURE VALUE

# A whole reading through its dialogs; each step's time from its click or key (sent by the
# screen timer itself) to the dialog drawn.
reading() {
  local pid=$1 before after step
  before=$(cpu_ns "$pid")
  step=$(settle --until-drawn --quiet 150 --click 22 45) # the tool bar's first button
  record q_dialog "$(field "$step" 4)"
  record q_dialog_first "$(field "$step" 4)"
  wait_window "CHOOSE SUBJECT CARD"
  xdotool mousemove --window "$(window_id "CHOOSE SUBJECT CARD")" 247 48 click 1
  step=$(settle --until-drawn --quiet 150 --key Return)
  record q_dialog "$(field "$step" 4)"
  wait_window "CHOOSE SUBJECT"
  xdotool mousemove --window "$(window_id "CHOOSE SUBJECT")" 48 22 click 1
  step=$(settle --until-drawn --quiet 150 --key Return)
  record q_dialog "$(field "$step" 4)"
  wait_window "Shuffling..."
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    step=$(settle --until-drawn --quiet 150 --key Return)
    record q_dialog "$(field "$step" 4)"
    wait_window "Interpretation"
  done
  settle --quiet 300 --key Return >/dev/null
  after=$(cpu_ns "$pid")
  record q_reading_cpu "$(((after - before) / 1000))"
}

# One round of one program: kind (q or b), then its command.
round() {
  local kind=$1 started pid before after i one many
  shift
  # The pointer away from the tool bar, whose tooltips would draw into the start.
  xdotool mousemove 1100 900
  started=$(settle --detach --quiet 400 -- sh -c 'exec "$@" >>"$0" 2>&1' "$work/$kind.log" "$@")
  pid=$(field "$started" 5)
  record "${kind}_start" "$(field "$started" 2)"
  record "${kind}_peak" "$(status_kb "$pid" VmHWM)"
  before=$(cpu_ns "$pid")
  sleep 2
  after=$(cpu_ns "$pid")
  record "${kind}_idle" "$(((after - before) / 2000))" # microseconds a second
  # The keyboard to the spread window (a click on an empty part of it): no window manager gives
  # it to a frame that was never clicked.
  settle --quiet 100 -- xdotool mousemove 1100 900 click 1 >/dev/null
  one=$(status_kb "$pid" VmRSS)
  record "${kind}_new_window" "$(field "$(settle --quiet 200 -- xdotool key --delay 0 --clearmodifiers ctrl+n)" 2)"
  for ((i = 2; i < windows; i++)); do settle --quiet 150 -- xdotool key --delay 0 --clearmodifiers ctrl+n >/dev/null; done
  many=$(status_kb "$pid" VmRSS)
  record "${kind}_per_window" "$(((many - one) / (windows - 1)))"
  record "${kind}_windows" "$many"
  # A reading in the newest window; what it leaves once its dialogs are gone.
  if [ "$kind" = q ]; then
    reading "$pid"
    record q_after_reading "$(($(status_kb "$pid" VmRSS) - many))"
  fi
  # The whole screen uncovered: the frame and the spread window (dealt, for Quorvel) repainted.
  record "${kind}_repaint" "$(field "$(settle --quiet 200 --uncover)" 2)"
  # The largest dialog from the tool bar's first button, once more (Quorvel's first time was the
  # reading's first step); the bare program's shows it a first time and, after Return, again.
  if [ "$kind" = b ]; then
    record b_dialog_first "$(field "$(settle --until-drawn --quiet 150 --click 22 45)" 4)"
    settle --quiet 150 --key Return >/dev/null
  fi
  record "${kind}_dialog_again" "$(field "$(settle --until-drawn --quiet 150 --click 22 45)" 4)"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
}

for ((r = 1; r <= rounds; r++)); do
  # Alternate who goes first, so neither always meets a warmer cache.
  if ((r % 2)); then round q "${quorvel[@]}"; round b "${bare[@]}"; else round b "${bare[@]}"; round q "${quorvel[@]}"; fi
  echo "round $r of $rounds done" >&2
done

median() { sort -g "$work/$1" | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
row() { # row LABEL UNIT QUORVEL BARE [difference|ratio]
  awk -v l="$1" -v u="$2" -v q="$3" -v b="$4" -v how="${5:-ratio}" 'BEGIN {
    if (b == "") { printf "%-48s %10.2f %-3s %10s %s\n", l, q, u, "", ""; exit }
    if (how == "difference") printf "%-48s %10.2f %-3s %10.2f %-3s %+9.2f %s\n", l, q, u, b, u, q - b, u
    else printf "%-48s %10.2f %-3s %10.2f %-3s %9.2fx\n", l, q, u, b, u, (b ? q / b : 0) }'
}
mb() { awk -v k="$1" 'BEGIN {printf "%.2f", k / 1024}'; }

# First paint with nothing kept against twelve plain blits, in one process.
paint=$("$build/tests/bench/quorvel_bench" \
  --benchmark_filter='BM_SpreadPaintNothingKept|BM_SpreadFloor|BM_SpreadPaint$' \
  --benchmark_repetitions=7 --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
  awk -F, '$1 ~ /_median"?$/ {gsub(/"/, "", $1); sub(/_median$/, "", $1); print $1, $3}')
cold=$(echo "$paint" | awk '$1 == "BM_SpreadPaintNothingKept" {print $2}')
warm=$(echo "$paint" | awk '$1 == "BM_SpreadPaint" {print $2}')
floor=$(echo "$paint" | awk '$1 == "BM_SpreadFloor" {print $2}')

echo
echo "Quorvel against a bare wxWidgets MDI program: medians of $rounds rounds, $(nproc) cores, Xvfb"
printf "%-48s %14s %14s %10s\n" figure Quorvel bare ratio
row "start to the first painted spread window" ms "$(median q_start)" "$(median b_start)"
row "peak memory at that point (VmHWM)" MB "$(mb "$(median q_peak)")" "$(mb "$(median b_peak)")" difference
row "memory a whole reading leaves (VmRSS)" MB "$(mb "$(median q_after_reading)")" ""
row "CPU of one whole reading" ms "$(awk -v u="$(median q_reading_cpu)" 'BEGIN {print u / 1000}')" ""
row "slowest dialog of a reading on screen after its input" ms "$(sort -g "$work/q_dialog" | tail -1)" ""
row "median dialog of a reading on screen after its input" ms "$(median q_dialog)" ""
row "the largest dialog on screen after its click" ms "$(median q_dialog_first)" "$(median b_dialog_first)"
row "the largest dialog on screen, a second time" ms "$(median q_dialog_again)" "$(median b_dialog_again)"
row "one full repaint (the screen uncovered)" ms "$(median q_repaint)" "$(median b_repaint)"
row "a new spread window (Ctrl+N) drawn" ms "$(median q_new_window)" "$(median b_new_window)"
row "each further spread window (VmRSS)" MB "$(mb "$(median q_per_window)")" "$(mb "$(median b_per_window)")" difference
row "$windows spread windows (VmRSS)" MB "$(mb "$(median q_windows)")" "$(mb "$(median b_windows)")"
row "CPU at idle, per second" ms "$(awk -v u="$(median q_idle)" 'BEGIN {print u / 1000}')" "$(awk -v u="$(median b_idle)" 'BEGIN {print u / 1000}')"
row "first paint of a spread, nothing kept, vs 12 blits" us "$(awk -v n="$cold" 'BEGIN {print n / 1000}')" "$(awk -v n="$floor" 'BEGIN {print n / 1000}')"
row "a spread's paint, pictures kept, vs 12 blits" us "$(awk -v n="$warm" 'BEGIN {print n / 1000}')" "$(awk -v n="$floor" 'BEGIN {print n / 1000}')"
