# The monkey: the real program under a window manager takes seeded random clicks and keys, window
# resizes down to 1 x 1, saves (Ctrl+S) into a folder of its own, tool-bar drags and whole
# readings. It fails on a crash, on a window that stops answering the window manager's ping, on a
# second reading dialog while one is up, on a finished reading the journal did not keep, and on
# any line the program writes to stderr (sanitizer reports included). A program that ignores
# SIGTERM at the end is killed after a short grace, and that fails too. The seed is printed
# first, so a failure can be repeated: MONKEY_SEED=N MONKEY_EVENTS=N MONKEY_SECONDS=N.
source "$(dirname "$0")/e2e-lib.sh"
: "${WM_PING:?the quorvel_wm_ping tool}"

SEED=${MONKEY_SEED:-$(date +%s)}
EVENTS=${MONKEY_EVENTS:-1000}
BUDGET=${MONKEY_SECONDS:-600}
PING_EVERY=25
echo "monkey: seed $SEED, $EVENTS events, at most $BUDGET s"
RANDOM=$SEED

# A home of the test's own, and its journal there too.
export HOME="$E2E_WORK/home" XDG_DATA_HOME="$E2E_WORK/data"
mkdir -p "$HOME"

start_xvfb
openbox --sm-disable >"$E2E_WORK/openbox.log" 2>&1 &
E2E_PIDS+=($!)
wait_for "the window manager" bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window"

# The machine has no print service: the print dialogs are given GTK's printing to a file only,
# or its CUPS module would report on stderr that it finds no system bus or printer discovery.
mkdir -p "$E2E_WORK/config/gtk-3.0"
printf '[Settings]\ngtk-print-backends=file\n' >"$E2E_WORK/config/gtk-3.0/settings.ini"

RUNS=0
READINGS=0
run_program() {
  RUNS=$((RUNS + 1))
  start_program
  wait_for "the main window" window_shown "Quorvel - \[Quorve1\]"
}

# The program's stderr must stay empty, whatever happens.
check_quiet() {
  [ -s "$E2E_WORK/program.log" ] || return 0
  fail "run $RUNS wrote to stderr (seed $SEED): $(head -5 "$E2E_WORK/program.log")"
}

# An ended program must have ended cleanly (Exit or Alt+F4); then it starts again.
check_alive() {
  program_running && return 0
  local code=0
  wait "$PROGRAM_PID" || code=$?
  [ "$code" = 0 ] || fail "run $RUNS ended with code $code after event $1 (seed $SEED)"
  check_quiet
  run_program
}

program_windows() { xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null || true; }

check_answers() {
  local id
  for id in $(program_windows); do
    "$WM_PING" "$id" 10 ||
      { xdotool getwindowname "$id" >/dev/null 2>&1 || continue; # it went meanwhile
        fail "window $id \"$(xdotool getwindowname "$id")\" gave no answer in 10 s (seed $SEED)"; }
  done
}

# File, print and page set-up dialogs are cancelled when they come up: the monkey must not
# wander the file system or print.
cancel_dialogs() {
  local id
  # One look for all of them: each look walks the whole window tree.
  for id in $(xdotool search --onlyvisible --name \
    '^(Open|Save As|Print|Page Setup|Select a filename|Print Preview)$' 2>/dev/null); do
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    key Escape
  done
}

KEYS=(Return Escape Tab space Left Right Up Down ctrl+n ctrl+o ctrl+p ctrl+F4)
SAVES="$E2E_WORK/saves"
mkdir -p "$SAVES"
journal="$XDG_DATA_HOME/Quorvel/readings.jsonl"
journal_lines() { (cat "$journal" 2>/dev/null || true) | wc -l; }

# One reading dialog at a time: a second one over the first is a reading started inside another.
READING_DIALOGS='^(CHOOSE SUBJECT CARD|CHOOSE SUBJECT|Shuffling\.\.\.|Interpretation)$'
check_one_reading() {
  local shown
  shown=$( (xdotool search --onlyvisible --name "$READING_DIALOGS" 2>/dev/null || true) | wc -l)
  [ "$shown" -le 1 ] ||
    fail "$shown reading dialogs up at once after event $1 (seed $SEED): a reading inside another"
}

random_window() {
  local windows
  mapfile -t windows < <(program_windows)
  [ ${#windows[@]} -gt 0 ] && echo "${windows[RANDOM % ${#windows[@]}]}"
}

# The main window made another size, now and then as small as it gets (dialogs and a floating
# tool bar keep theirs: a user can't resize them).
random_resize() {
  local id
  id=$(main_window)
  [ -n "$id" ] || return 0
  if ((RANDOM % 3 == 0)); then
    xdotool windowsize "$id" 1 1 2>/dev/null || true
  else
    xdotool windowsize "$id" $((1 + RANDOM % 1300)) $((1 + RANDOM % 1000)) 2>/dev/null || true
  fi
}

# The tool bar dragged by its gripper (at the left end of its row below the menu bar, or at the
# top left of a floating bar) to anywhere on the screen.
random_drag() {
  local id x y step to_x=$((RANDOM % 1280)) to_y=$((RANDOM % 1024))
  id=$(random_window) || return 0
  x=$((2 + RANDOM % 5)) y=$((RANDOM % 2 == 0 ? 30 + RANDOM % 16 : 2 + RANDOM % 16))
  xdotool mousemove --window "$id" "$x" "$y" mousedown 1 2>/dev/null || return 0
  for step in 1 2 3 4; do
    xdotool mousemove $((to_x * step / 4)) $((to_y * step / 4)) 2>/dev/null || true
  done
  xdotool mouseup 1 2>/dev/null || true
}

# Ctrl+S: a spread window never saved asks for a name, given in the monkey's own folder.
random_save() {
  key ctrl+s 2>/dev/null || return 0
  local deadline=$((SECONDS + 3)) id=
  while [ $SECONDS -lt $deadline ] && [ -z "$id" ]; do
    id=$(window_id "Save As" 2>/dev/null || true)
    [ -n "$id" ] || sleep 0.1
  done
  [ -n "$id" ] || return 0
  xdotool windowactivate --sync "$id" 2>/dev/null || true
  key ctrl+a 2>/dev/null || true
  xdotool type --delay 2 "$SAVES/reading-$1.qvl" 2>/dev/null || true
  key Return 2>/dev/null || true
  wait_for "the save dialog to close" window_gone "Save As"
}

# The frame, by its title as written: xdotool matches names regardless of case, and GTK names the
# windows of menus and tips "quorvel" (a menu made 1 x 1 is nothing a user can do).
main_window() {
  local id name plain=
  for id in $(xdotool search --onlyvisible --name '^Quorvel( - \[.*\])?$' 2>/dev/null); do
    name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
    [[ $name == "Quorvel - ["*"]" ]] && echo "$id" && return 0
    [ "$name" = Quorvel ] && plain=${plain:-$id}
  done
  echo "$plain"
}
# A floating tool bar is no dialog: only windows with a title other than the main one's count.
dialogs_open() {
  local id name
  for id in $(program_windows); do
    [ "$id" = "$(main_window)" ] && continue
    name=$(xdotool getwindowname "$id" 2>/dev/null || true)
    [ -z "$name" ] || echo "$id \"$name\""
  done
}
others_open() { [ -n "$(dialogs_open)" ]; }

# A whole reading from the keyboard, when a spread window is active and nothing else is up; the
# journal must hold it at the end.
random_reading() {
  local main
  main=$(window_id "Quorvel - \\[.*\\]" 2>/dev/null || true)
  [ -n "$main" ] || return 0
  others_open && return 0
  local before
  before=$(journal_lines)
  xdotool windowactivate --sync "$main" 2>/dev/null || return 0
  key alt+s d
  local deadline=$((SECONDS + 3))
  until window_shown "CHOOSE SUBJECT CARD"; do
    [ $SECONDS -lt $deadline ] || return 0 # the menu was not there to take it
    sleep 0.1
  done
  wait_window "CHOOSE SUBJECT CARD"
  key Escape
  wait_window "CHOOSE SUBJECT"
  key Escape
  wait_window "Shuffling..."
  key Return
  close_interpretations
  READINGS=$((READINGS + 1))
  wait_for "reading $1 in the journal" bash -c "[ \$( (cat '$journal' 2>/dev/null || true) | wc -l) -gt $before ]"
}

random_click() {
  local windows id geometry w h
  mapfile -t windows < <(program_windows)
  [ ${#windows[@]} -gt 0 ] || return 0
  id=${windows[RANDOM % ${#windows[@]}]}
  geometry=$(xdotool getwindowgeometry "$id" 2>/dev/null | awk '/Geometry/ {print $2}') || return 0
  [ -n "$geometry" ] || return 0
  w=${geometry%x*} h=${geometry#*x}
  xdotool mousemove --window "$id" $((RANDOM % w)) $((RANDOM % h)) \
    click --repeat $((RANDOM % 4 == 0 ? 2 : 1)) 1 2>/dev/null || true
}

random_event() {
  local pick=$((RANDOM % 100))
  if [ $pick -lt 44 ]; then
    random_click
  elif [ $pick -lt 86 ]; then
    key "${KEYS[RANDOM % ${#KEYS[@]}]}" 2>/dev/null || true
  elif [ $pick -lt 91 ]; then
    random_resize
  elif [ $pick -lt 95 ]; then
    random_drag
  elif [ $pick -lt 97 ]; then
    random_save "$1"
  elif [ $pick -lt 99 ]; then
    random_reading "$1"
  else
    key alt+F4 2>/dev/null || true # rare: it ends the program when the main window has the focus
  fi
}

run_program
deadline=$((SECONDS + BUDGET))
for ((event = 1; event <= EVENTS && SECONDS < deadline; event++)); do
  random_event "$event"
  check_one_reading "$event"
  cancel_dialogs
  check_alive "$event"
  ((event % PING_EVERY == 0)) && check_answers
  check_quiet
done
check_alive "$EVENTS"
check_answers
check_quiet

# Afterwards the same program still reads: whatever the monkey left open is escaped from, a
# reading is done from the keyboard, and the journal's new line holds ten different cards.
# Escape and Enter by turns: a subject box goes on at Escape, an interpretation box at Enter.
# Between two boxes of a reading none is up while the program deals and scrolls, and a new box is
# shown only once the window manager has mapped it. So the program has settled once no window of
# its own but the main one has a title, shown or not (a closed box goes only after the next is
# made), before and after it has answered a ping (it is back in a loop).
titled_windows() {
  local id name
  for id in $(xdotool search --pid "$PROGRAM_PID" 2>/dev/null); do
    [ "$id" = "$(main_window)" ] && continue
    name=$(xdotool getwindowname "$id" 2>/dev/null || true)
    case $name in '' | quorvel) ;; *) echo "$id" ;; esac
  done
}
settled() {
  [ -z "$(titled_windows)" ] || return 1
  "$WM_PING" "$(main_window)" 10 || return 1
  [ -z "$(titled_windows)" ]
}
cleanup_keys=(Escape Return)
for ((tries = 0; tries < 80; tries++)); do
  settled && break
  for id in $(program_windows); do
    [ "$id" = "$(main_window)" ] && continue
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    key "${cleanup_keys[tries % 2]}" 2>/dev/null || true
  done
  check_alive "the clean-up"
done
settled || fail "windows still open after the monkey: $(dialogs_open)"
before=$(journal_lines)
xdotool windowactivate --sync "$(main_window)"
key ctrl+n # a spread window to read in, whatever the monkey closed
wait_for "a spread window" bash -c "xdotool search --onlyvisible --name '^Quorvel - \\[.*\\]$'"
key alt+s d
wait_window "CHOOSE SUBJECT CARD"
key Escape # no subject: the reading goes on
wait_window "CHOOSE SUBJECT"
key Escape
wait_window "Shuffling..."
key Return
close_interpretations
wait_for "the reading in the journal" bash -c "[ \$(wc -l <'$journal') -gt $before ]"
python3 - "$journal" <<'CHECK' || fail "the reading after the monkey: $(tail -1 "$journal")"
import json, sys
cards = [c["card"] for c in json.loads(open(sys.argv[1]).read().splitlines()[-1])["cards"]]
sys.exit(0 if len(cards) == 10 and len(set(cards)) == 10 else 1)
CHECK
check_quiet
echo "monkey: $((event - 1)) events over $RUNS runs with $READINGS whole readings, seed $SEED"
echo PASS
