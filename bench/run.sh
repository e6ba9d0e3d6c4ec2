#!/usr/bin/env bash
# Quorvel side by side with two floors: a minimal wxWidgets program (one frame, one canvas,
# nothing read from disk: bench/minimal_wx.cpp) and a bare wxWidgets MDI program of Quorvel's
# shape (bench/bare_mdi.cpp). Builds all three, runs them in turn (the order rotating each round)
# under an X server of its own for each screen, and prints each figure as Quorvel, floor, ratio
# or difference, medians over the rounds, naming the floor of each row.
#
# BENCH_ROUNDS (7) rounds at each of BENCH_SCREENS ("1280x1024 1920x1080 3840x2160 1280x1024@2",
# @2 for GDK_SCALE=2): start to fully drawn, whole-window paints at start, memory at start, a
# full repaint and a new spread window at every screen; the rest (idle, BENCH_WINDOWS (50) spread
# windows, a whole reading and its dialogs, the largest dialog) at the first screen only. Where
# Quorvel does a reading, the bare program shows its dialog as many times as a reading shows
# dialogs, so what either keeps afterwards (the toolkit loads what dialogs' controls draw with)
# is measured doing the same.
# BENCH_BUILD is the build folder (build/default); BENCH_DISPLAY a display number for the X servers
# (else the first free one). BENCH_BEFORE, a quorvel executable (another
# build, say of the commit before a change), is measured in the same rounds as a fourth program:
# each Quorvel row is then followed by its row, against the same floor. BENCH_ONLY=start measures
# the start's rows alone (the time to fully drawn, its paints and memory), in a fraction of the time;
# BENCH_ONLY=memory the memory rows alone (at start, the windows, after a reading), without idle.
# BENCH_READINGS (1) readings follow the windows, one after another.
# BENCH_ONLY=dialogs the dialogs' rows alone (Quorvel and bare_mdi at the first screen, with their
# spread windows, the reading and the largest dialog twice; no idle time, no minimal program).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${BENCH_ROUNDS:-7}
windows=${BENCH_WINDOWS:-50}
readings=${BENCH_READINGS:-1}
only=${BENCH_ONLY:-}
screens=(${BENCH_SCREENS:-1280x1024 1920x1080 3840x2160 1280x1024@2})
[ "$only" != dialogs ] || screens=("${screens[0]}")
out="$root/build/bench"
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-bench.XXXXXX")
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The three programs, the damage timer and the in-process paint benchmark.
QUORVEL_BENCH=1 "$root/scripts/install-deps.sh"
build=${BENCH_BUILD:-$root/build/default}
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target quorvel quorvel_bench -j"${BENCH_JOBS:-6}" >/dev/null
mkdir -p "$out"
for program in bare_mdi minimal_wx; do
  g++ -O2 -std=c++20 "$root/bench/$program.cpp" $(wx-config --cxxflags --libs) -o "$out/$program"
done
g++ -O2 -std=c++20 "$root/bench/xsettle.cpp" -lXtst -lXdamage -lX11 -o "$out/xsettle"
quorvel=("$build/quorvel" --nosplash)
bare=("$out/bare_mdi" "$root/res/pictures")
minimal=("$out/minimal_wx")
before=()
[ -z "${BENCH_BEFORE:-}" ] || before=("$BENCH_BEFORE" --nosplash)

export GTK_OVERLAY_SCROLLING=0 NO_AT_BRIDGE=1 XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"

settle() { "$out/xsettle" "$@"; }
field() { echo "$1" | awk -v n="$2" '{print $n}'; }
status_kb() { awk -v k="$2:" '$1 == k {print $2}' "/proc/$1/status"; }
# Each thread's run time (ns) and switches to it, as "tid ns switches" lines.
threads() {
  local task
  for task in /proc/"$1"/task/*; do
    echo "${task##*/} $(awk '{print $1}' "$task/schedstat" 2>/dev/null)" \
      "$(awk '/^(non)?voluntary_ctxt_switches:/ {s += $2} END {print s + 0}' "$task/status" 2>/dev/null)"
  done
}
# What the threads did between two snapshots (files): "ns switches". A thread that ended in
# between is left out, one that began counts whole.
threads_since() {
  awk 'NR == FNR {ns[$1] = $2; sw[$1] = $3; next}
       NF == 3 {t += $2 - ns[$1]; s += $3 - sw[$1]} END {print t + 0, s + 0}' "$1" "$2"
}
window_id() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
wait_window() {
  for _ in $(seq 200); do [ -n "$(window_id "$1")" ] && return 0; sleep 0.02; done
  echo "bench: no window \"$1\"" >&2
  return 1
}
# record FIGURE VALUE, for the screen being measured.
record() { echo "$2" >>"$work/$screen.$1"; }

# An X server of the screen's size, warmed: its first client costs every program more than the
# rest (fonts, the keymap), so one comes and goes before any round.
start_server() {
  local size=${1%@*}
  if [ -n "${BENCH_DISPLAY:-}" ]; then
    echo "$BENCH_DISPLAY" >"$work/display"
    Xvfb ":$BENCH_DISPLAY" -screen 0 "${size}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  else
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" \
      >"$work/xvfb.log" 2>&1 &
  fi
  server=$!
  pids+=("$server")
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(head -1 "$work/display")"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
  if [[ $1 == *@* ]]; then export GDK_SCALE=${1#*@}; else unset GDK_SCALE; fi
  local warm
  warm=$(settle --detach --quiet 300 -- sh -c 'exec "$@" >/dev/null 2>&1' _ "${minimal[@]}")
  end_program "$(field "$warm" 5)"
}
stop_server() {
  kill "$server"
  wait "$server" 2>/dev/null || true
  rm -f "$work/display"
}
end_program() {
  kill "$1"
  wait "$1" 2>/dev/null || true
  while kill -0 "$1" 2>/dev/null; do sleep 0.05; done
}

# A whole reading through its dialogs; each step's time from its click or key (sent by the
# screen timer itself) to the dialog's content drawn: the last drawing inside it before it is
# still (a shuffle's bar steps at 200 ms, later than that).
reading() {
  local kind=$1 pid=$2 step
  threads "$pid" >"$work/reading.before"
  step=$(settle --until-content --quiet 100 --click 22 45) # the tool bar's first button
  record "${kind}_dialog" "$(field "$step" 7)"
  record "${kind}_dialog_first" "$(field "$step" 7)"
  wait_window "CHOOSE SUBJECT CARD"
  xdotool mousemove --window "$(window_id "CHOOSE SUBJECT CARD")" 247 48 click 1
  step=$(settle --until-content --quiet 100 --key Return)
  record "${kind}_dialog" "$(field "$step" 7)"
  wait_window "CHOOSE SUBJECT"
  xdotool mousemove --window "$(window_id "CHOOSE SUBJECT")" 48 22 click 1
  step=$(settle --until-content --quiet 100 --key Return)
  record "${kind}_dialog" "$(field "$step" 7)"
  wait_window "Shuffling..."
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    step=$(settle --until-content --quiet 100 --key Return)
    record "${kind}_dialog" "$(field "$step" 7)"
    wait_window "Interpretation"
  done
  settle --quiet 300 --key Return >/dev/null
  threads "$pid" >"$work/reading.after"
  record "${kind}_reading_cpu" "$(($(field "$(threads_since "$work/reading.before" "$work/reading.after")" 1) / 1000))"
}

# The bare program's dialog, from its tool bar's first button, shown and ended with Return as
# many times as a whole reading shows dialogs (two choices, the shuffle, ten interpretations),
# a radio button checked in the first two;
# the first showing is timed as a reading's first step is.
bare_dialogs() {
  local i
  record b_dialog_first "$(field "$(settle --until-content --quiet 100 --click 22 45)" 7)"
  for ((i = 1; i <= 13; i++)); do
    wait_window Choices
    # A choice checked in the first two, as a reading's two choices are: GTK draws a checked
    # radio mark with its SVG loader, which then stays.
    [ "$i" -gt 2 ] || xdotool mousemove --window "$(window_id Choices)" 235 50 click 1
    settle --quiet 150 --key Return >/dev/null
    [ "$i" = 13 ] || settle --until-content --quiet 100 --click 22 45 >/dev/null
  done
  # The pointer off the tool, whose tooltip would draw into the next figure, as a reading's
  # clicks in its dialogs leave it.
  xdotool mousemove 1100 900
}

# One round of one program: kind (q, b or m), whether the whole round runs, then its command.
round() {
  local kind=$1 whole=$2 started pid idle i one many
  shift 2
  # The pointer away from the tool bar, whose tooltips would draw into the start.
  xdotool mousemove 5 "$(($(xdpyinfo | awk '/dimensions/ {split($2, d, "x"); print d[2]}') - 5))"
  # Fully drawn: the last drawing before a second without any.
  started=$(settle --detach --quiet 1000 -- sh -c 'exec "$@" >>"$0" 2>&1' "$work/$kind.log" "$@")
  pid=$(field "$started" 5)
  record "${kind}_start" "$(field "$started" 2)"
  record "${kind}_paints" "$(field "$started" 6)"
  record "${kind}_drawing" "$(awk -v f="$(field "$started" 1)" -v l="$(field "$started" 2)" 'BEGIN {print l - f}')"
  record "${kind}_peak" "$(status_kb "$pid" VmHWM)"
  record "${kind}_rss" "$(status_kb "$pid" VmRSS)"
  if [ "$kind" = m ] || [ "$only" = start ] || [ "$only$whole" = memory0 ]; then
    end_program "$pid"
    return
  fi
  if [ "$whole" = 1 ] && [ "$only" != memory ] && [ "$only" != dialogs ]; then
    # Idle: 5 s of quiet, then 10 s of nothing happening.
    sleep 5
    threads "$pid" >"$work/threads.before"
    sleep 10
    threads "$pid" >"$work/threads.after"
    idle=$(threads_since "$work/threads.before" "$work/threads.after")
    record "${kind}_idle" "$(($(field "$idle" 1) / 10000))" # microseconds a second
    record "${kind}_wakes" "$(field "$idle" 2)"
  fi
  # The keyboard to the spread window (a click on an empty part of it): no window manager gives
  # it to a frame that was never clicked.
  settle --quiet 100 -- xdotool mousemove 1100 900 click 1 >/dev/null
  one=$(status_kb "$pid" VmRSS)
  record "${kind}_new_window" "$(field "$(settle --quiet 200 -- xdotool key --delay 0 --clearmodifiers ctrl+n)" 2)"
  if [ "$whole" = 1 ]; then
    for ((i = 2; i < windows; i++)); do settle --quiet 150 -- xdotool key --delay 0 --clearmodifiers ctrl+n >/dev/null; done
    many=$(status_kb "$pid" VmRSS)
    record "${kind}_per_window" "$(((many - one) / (windows - 1)))"
    record "${kind}_windows" "$many"
    # A reading in the newest window; what it leaves once its dialogs are gone. The bare
    # program shows its dialog as many times as a reading shows dialogs, as the toolkit's
    # loaders a dialog's controls call on stay with either.
    for ((i = 0; i < readings; i++)); do
      if [ "$kind" != b ]; then reading "$kind" "$pid"; else bare_dialogs; fi
    done
    record "${kind}_after_reading" "$(($(status_kb "$pid" VmRSS) - many))"
  fi
  if [ "$only" = memory ]; then
    end_program "$pid"
    return
  fi
  # The whole screen uncovered: the frame and the spread window (dealt, for Quorvel) repainted.
  record "${kind}_repaint" "$(field "$(settle --quiet 200 --uncover)" 2)"
  if [ "$whole" = 1 ]; then
    # The largest dialog from the tool bar's first button, once more (the first time was the
    # reading's first step, or the bare program's first dialog).
    record "${kind}_dialog_again" "$(field "$(settle --until-content --quiet 100 --click 22 45)" 7)"
  fi
  end_program "$pid"
}

for screen in "${screens[@]}"; do
  start_server "$screen"
  whole=$([ "$screen" = "${screens[0]}" ] && echo 1 || echo 0)
  for ((r = 1; r <= rounds; r++)); do
    # Each goes first in turn, so none always meets a warmer cache.
    kinds=(q b)
    [ "$only" = dialogs ] || kinds+=(m)
    [ ${#before[@]} = 0 ] || kinds+=(p)
    for ((k = 0; k < ${#kinds[@]}; k++)); do
      case ${kinds[(k + r) % ${#kinds[@]}]} in
      q) round q "$whole" "${quorvel[@]}" ;;
      b) round b "$whole" "${bare[@]}" ;;
      m) round m 0 "${minimal[@]}" ;;
      p) round p "$whole" "${before[@]}" ;;
      esac
    done
    echo "$screen: round $r of $rounds done" >&2
  done
  stop_server
done

median() {
  sort -g "$work/$screen.$1" | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
row() { # row LABEL UNIT QUORVEL FLOOR [difference|ratio] FLOOR_NAME
  awk -v l="$1" -v u="$2" -v q="$3" -v b="$4" -v how="${5:-ratio}" -v f="${6:-}" 'BEGIN {
    if (b == "") { printf "%-52s %10.2f %-3s\n", l, q, u; exit }
    if (how == "difference") printf "%-52s %10.2f %-3s %10.2f %-3s %+9.2f %-3s %s\n", l, q, u, b, u, q - b, u, f
    else printf "%-52s %10.2f %-3s %10.2f %-3s %9.2fx     %s\n", l, q, u, b, u, (b ? q / b : 0), f }'
}
mb() { awk -v k="$1" 'BEGIN {printf "%.2f", k / 1024}'; }
ms() { awk -v u="$1" 'BEGIN {print u / 1000}'; }
# A figure of one quorvel (q, or p for the build before) at the screen: fig NAME KIND.
fig() { median "$2_$1"; }
fig_mb() { mb "$(median "$2_$1")"; }
fig_ms() { ms "$(median "$2_$1")"; }
windows_after_reading() { mb "$(($(median "$1_windows") + $(median "$1_after_reading")))"; }
slowest_dialog() { sort -g "$work/$screen.$1_dialog" | tail -1; }
# both LABEL UNIT FLOOR HOW FLOOR_NAME FIGURE...: Quorvel's row, its value FIGURE... q; with
# BENCH_BEFORE, then the build before's, FIGURE... p, against the same floor.
both() {
  local label=$1 unit=$2 floor=$3 how=$4 name=$5
  shift 5
  row "$label" "$unit" "$("$@" q)" "$floor" "$how" "$name"
  [ ${#before[@]} = 0 ] || row "  the build before" "$unit" "$("$@" p)" "$floor" "$how" "$name"
}

dialog_rows() {
  both "a reading's dialog, content drawn after its input: median" ms "" "" "" fig dialog
  both "a reading's dialog, content drawn after its input: slowest" ms "" "" "" slowest_dialog
  both "the largest dialog, content drawn after its click" ms "$(median b_dialog_first)" ratio bare_mdi fig dialog_first
  both "the largest dialog, content drawn, a second time" ms "$(median b_dialog_again)" ratio bare_mdi fig dialog_again
}

# A paint with nothing cached, and one through the cache of blocks, against twelve plain blits.
paint=
[ -n "$only" ] || paint=$("$build/tests/bench/quorvel_bench" \
  --benchmark_filter='BM_SpreadPaintNothingCached|BM_SpreadFloor|BM_SpreadPaint$' \
  --benchmark_repetitions=7 --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
  awk -F, '$1 ~ /_median"?$/ {gsub(/"/, "", $1); sub(/_median$/, "", $1); print $1, $3}')
cold=$(echo "$paint" | awk '$1 == "BM_SpreadPaintNothingCached" {print $2}')
warm=$(echo "$paint" | awk '$1 == "BM_SpreadPaint" {print $2}')
floor=$(echo "$paint" | awk '$1 == "BM_SpreadFloor" {print $2}')

echo
echo "Quorvel against a minimal wx program and a bare wx MDI program: medians of $rounds rounds,"
echo "$(nproc) cores, Xvfb"
readings_text=$([ "$readings" = 1 ] && echo "a whole reading" || echo "$readings whole readings")
for screen in "${screens[@]}"; do
  echo
  echo "screen $screen"
  printf "%-52s %14s %14s %13s  %s\n" figure Quorvel floor "ratio/diff" floor
  if [ "$only" = dialogs ]; then
    dialog_rows
    continue
  fi
  if [ "$only" != memory ]; then
    both "start to fully drawn (last drawing, then 1 s still)" ms "$(median m_start)" ratio minimal fig start
    both "start to fully drawn" ms "$(median b_start)" ratio bare_mdi fig start
    both "paints of at least half the window at start" "" "$(median b_paints)" difference bare_mdi fig paints
    both "from the first drawing at start to the last" ms "$(median b_drawing)" difference bare_mdi fig drawing
  fi
  both "memory at start (VmRSS)" MB "$(mb "$(median b_rss)")" difference bare_mdi fig_mb rss
  both "peak memory at start (VmHWM)" MB "$(mb "$(median b_peak)")" difference bare_mdi fig_mb peak
  [ "$only" != start ] || continue
  if [ "$only" != memory ]; then
    both "one full repaint (the screen uncovered)" ms "$(median b_repaint)" ratio bare_mdi fig repaint
    both "a new spread window (Ctrl+N) drawn" ms "$(median b_new_window)" ratio bare_mdi fig new_window
  fi
  [ "$screen" = "${screens[0]}" ] || continue
  if [ "$only" != memory ]; then
    both "CPU while idle (10 s after 5 s still), per second" ms "$(ms "$(median b_idle)")" difference bare_mdi fig_ms idle
    both "wake-ups while idle (context switches in 10 s)" "" "$(median b_wakes)" difference bare_mdi fig wakes
  fi
  both "each further spread window (VmRSS)" MB "$(mb "$(median b_per_window)")" difference bare_mdi fig_mb per_window
  both "$windows spread windows (VmRSS)" MB "$(mb "$(median b_windows)")" ratio bare_mdi fig_mb windows
  both "$windows spread windows after $readings_text (VmRSS)" MB "$(windows_after_reading b)" ratio "bare_mdi, after $((13 * readings)) dialogs" windows_after_reading
  both "  the same, against bare_mdi that showed no dialog" MB "$(mb "$(median b_windows)")" ratio bare_mdi windows_after_reading
  both "memory $readings_text leave$([ "$readings" = 1 ] && echo s) (VmRSS)" MB "$(mb "$(median b_after_reading)")" difference "bare_mdi, $((13 * readings)) dialogs" fig_mb after_reading
  [ "$only" != memory ] || continue
  both "CPU of one whole reading" ms "" "" "" fig_ms reading_cpu
  dialog_rows
done
[ -z "$only" ] || exit 0
echo
row "first paint of a spread, nothing kept, vs 12 blits" us "$(ms "$cold")" "$(ms "$floor")" ratio "12 blits"
row "a spread's paint, pictures kept, vs 12 blits" us "$(ms "$warm")" "$(ms "$floor")" ratio "12 blits"
