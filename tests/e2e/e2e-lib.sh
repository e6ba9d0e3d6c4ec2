# The end-to-end harness: an X server of its own, the program under it, and the user's hands
# (xdotool) and eyes (ImageMagick). Sourced by each test; everything it starts ends with the test.
set -euo pipefail

E2E_TIMEOUT=${E2E_TIMEOUT:-20}
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# A test that starts again inside a session bus of its own keeps its folder (start_accessibility).
E2E_WORK=${E2E_SESSION_WORK:-$(mktemp -d "${TMPDIR:-/tmp}/quorvel-e2e.XXXXXX")}
E2E_PIDS=()

# SIGTERM first; what is still there after a short grace is killed. The program under test
# ignoring SIGTERM (a program that hangs) fails the test, rather than hold it until CTest's own
# time limit.
E2E_GRACE=${E2E_GRACE:-$((E2E_TIMEOUT / 4))} # 5 s, more where everything is slower (asan)
e2e_cleanup() {
  local code=$? pid deadline stuck=
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  deadline=$((SECONDS + E2E_GRACE))
  for pid in "${E2E_PIDS[@]}"; do
    while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
      kill -KILL "$pid" 2>/dev/null || true
      [ "$pid" = "${PROGRAM_PID:-}" ] && stuck=1
    fi
  done
  for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  if [ -n "$stuck" ]; then
    echo "FAIL: the program ignored SIGTERM for ${E2E_GRACE} s and was killed" >&2
    E2E_KEEP=1
    code=1
  fi
  if [ "${E2E_KEEP:-0}" = 1 ]; then echo "kept: $E2E_WORK"; else rm -rf "$E2E_WORK"; fi
  exit "$code"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ]; then import -window root "$E2E_WORK/failure.png" 2>/dev/null || true; fi
  [ -f "$E2E_WORK/program.log" ] && tail -20 "$E2E_WORK/program.log" >&2
  E2E_KEEP=1
  exit 1
}

# wait_for DESCRIPTION COMMAND...: retries COMMAND until it succeeds or the time is up.
wait_for() {
  local what=$1
  shift
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || fail "timed out waiting for $what"
    sleep 0.1
  done
}

# The server picks a free display itself and tells its number, so parallel tests never collide;
# E2E_DISPLAY=N takes display N instead, where a machine sets numbers aside for each user.
start_xvfb() {
  # -noreset: by default the server resets when its last client leaves, and the first one of
  # the program could then meet a server in the middle of its reset.
  if [ -n "${E2E_DISPLAY:-}" ]; then
    [ ! -e "/tmp/.X$E2E_DISPLAY-lock" ] || fail "display :$E2E_DISPLAY is taken"
    echo "$E2E_DISPLAY" >"$E2E_WORK/display"
    Xvfb ":$E2E_DISPLAY" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$E2E_WORK/xvfb.log" 2>&1 &
  else
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$E2E_WORK/display" \
      >"$E2E_WORK/xvfb.log" 2>&1 &
  fi
  E2E_PIDS+=($!)
  wait_for "the X server's display number" test -s "$E2E_WORK/display"
  export DISPLAY=":$(head -1 "$E2E_WORK/display")"
  wait_for "the X server on $DISPLAY" xdpyinfo
  kill -0 "${E2E_PIDS[-1]}" 2>/dev/null || fail "the X server ended: $(tail -1 "$E2E_WORK/xvfb.log")"
}

# start_window_manager: openbox on the test's server, once it has taken the screen.
start_window_manager() {
  openbox --sm-disable >"$E2E_WORK/openbox.log" 2>&1 &
  E2E_PIDS+=($!)
  wait_for "the window manager" bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window"
}

# start_managed_program [ARGS...]: the program (start_program) on a server of its own under a
# window manager, up to its frame drawn with the first spread window in it; FRAME is the frame.
start_managed_program() {
  start_xvfb
  start_window_manager
  start_program "$@"
  wait_window "Quorvel - \[Quorve1\]"
  FRAME=$(window_id "Quorvel - \[Quorve1\]")
}

# click_first_tool: the tool bar's first button (Do reading), in the frame's own coordinates,
# which are the same whatever the window manager puts around it.
click_first_tool() { xdotool mousemove --window "$FRAME" 22 45 click 1; }

# start_program [ARGS...]: the program with a profile of its own, in the test's folder.
start_program() {
  export XDG_CONFIG_HOME="$E2E_WORK/config"
  # The file chooser keeps its settings through dconf, which needs the session bus a desktop has
  # and this X server lacks: without it GTK warns on stderr.
  export GSETTINGS_BACKEND=memory
  mkdir -p "$XDG_CONFIG_HOME"
  (cd "$E2E_WORK" && exec "$QUORVEL" "$@" >"$E2E_WORK/program.log" 2>&1) &
  PROGRAM_PID=$!
  E2E_PIDS+=("$PROGRAM_PID")
}

program_running() { kill -0 "$PROGRAM_PID" 2>/dev/null; }
program_ended() { ! program_running; }

# window_id NAME: the first window whose title is NAME exactly.
# A window that goes while xdotool walks the tree makes it die of an X error: it looks again.
window_id() {
  local attempt
  for attempt in 1 2 3 4 5; do
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 && return 0
  done
  return 1
}
window_shown() { [ -n "$(window_id "$1")" ]; }
window_gone() { ! window_shown "$1"; }
# A window counts as drawn once its picture has more than a handful of colours: mapped is not
# enough, as a loaded machine lays out and paints a new dialog a while after mapping it.
window_drawn() {
  local id
  id=$(window_id "$1")
  [ -n "$id" ] && [ "$(import -window "$id" -format %k info: 2>/dev/null)" -gt 4 ]
}
wait_window() {
  wait_for "window \"$1\"" window_shown "$1"
  wait_for "window \"$1\" to be drawn" window_drawn "$1"
}

# click_control WINDOW X Y W H TEMPLATE_CX: the middle of a control given in dialog units, the
# units measured from the dialog's client width against its template's.
click_control() {
  local id width
  id=$(window_id "$1")
  width=$(xdotool getwindowgeometry "$id" | awk '/Geometry/ {split($2, s, "x"); print s[1]}')
  local x=$(((($2 * 2 + $4) * width) / (2 * $6)))
  local y=$(((($3 * 2 + $5) * width) / (2 * $6)))
  xdotool mousemove --window "$id" "$x" "$y" click 1
}

# start_windows_program [ARGS...]: the Windows build (QUORVEL) under wine (WINE) and a window
# manager, up to its main frame drawn (FRAME); the time allowed stays long for what wine starts on
# a new prefix.
start_windows_program() {
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  E2E_TIMEOUT=60
  local exe=$QUORVEL
  QUORVEL=$WINE # start_program runs "$QUORVEL" with its arguments
  start_managed_program "$exe" "$@"
}

# windows_choose_subject: in the Windows build's subject dialogs, the Page of Cups by the mouse,
# up to the shuffling box.
windows_choose_subject() {
  click_control "CHOOSE SUBJECT CARD" 134 26 49 10 374 # cups
  key Return
  wait_window "CHOOSE SUBJECT"
  click_control "CHOOSE SUBJECT" 21 9 33 10 266 # Page
  key Return
  wait_window "Shuffling..."
}

# popup_at: "X Y", on the screen, of the program's popup that shows (a tool tip or an open menu:
# GTK's untitled windows named after the program); fails when none does.
popup_at() {
  local id
  for id in $(xwininfo -root -tree | awk '/"quorvel": \("quorvel"/ {print $1}'); do
    xwininfo -id "$id" 2>/dev/null | grep -q IsViewable || continue
    xwininfo -id "$id" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {print x, $4}'
    return 0
  done
  return 1
}
# tip_top: the top edge of the tool tip that shows.
tip_top() {
  local at
  at=$(popup_at) && echo "${at#* }"
}

# The splash has no title: the one visible window of its size.
splash_id() {
  local id
  for id in $(xdotool search --onlyvisible --name '^$' 2>/dev/null); do
    [ "$(xdotool getwindowgeometry "$id" | awk '/Geometry/ {print $2}')" = "$SPLASH_SIZE" ] &&
      echo "$id" && return 0
  done
  return 1
}
SPLASH_SIZE=520x317
splash_gone() { ! splash_id; }

# The accessibility bus on a session bus of the test's own, so that what the toolkit tells
# assistive technology can be read back. Call it first: the test starts again inside that bus.
start_accessibility() {
  if [ -z "${E2E_SESSION_WORK:-}" ]; then
    trap - EXIT
    # The accessibility bus's socket goes into the runtime folder: one of the test's own, or
    # tests running at the same time would take each other's bus.
    mkdir -m 700 "$E2E_WORK/a11y-runtime"
    E2E_SESSION_WORK=$E2E_WORK XDG_RUNTIME_DIR="$E2E_WORK/a11y-runtime" \
      exec dbus-run-session -- bash "$0" "$@"
  fi
  unset NO_AT_BRIDGE
}
# accessible items|showing|focused PROGRAM [NAME]: see accessible.py. The system's own Python,
# which has the GObject bindings (a pyenv or venv one may not).
accessible() { /usr/bin/python3 "$E2E_DIR/accessible.py" "$@"; }

key() { xdotool key --clearmodifiers "$@"; }
# drag X Y TO_X TO_Y: a press, a move in small steps, a release.
drag() {
  xdotool mousemove "$1" "$2" mousedown 1
  local step
  for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8))
    sleep 0.05 # the drag follows the pointer's motion events, not a time
  done
  xdotool mouseup 1
}
click_at() { xdotool mousemove "$1" "$2" click 1; }

screenshot() { import -window root "$1"; }
# crop IMAGE WxH+X+Y OUT
crop() { convert "$1" -crop "$2" +repage "$3"; }
# colourfulness IMAGE WxH+X+Y: the highest colour saturation (0 to 1) in that part of IMAGE; a
# greyed tool button has none.
colourfulness() {
  convert "$1" -crop "$2" +repage -colorspace HSL -channel G -separate +channel \
    -format '%[fx:maxima]' info:
}
# red_box IMAGE WxH+X+Y: "X Y W H", on the screen, of the strong red pixels in that part of
# IMAGE (the About button's question mark, where nothing else is red); fails if there are none.
red_box() {
  local box origin=${2#*+}
  box=$(convert "$1" -crop "$2" +repage -fx 'r > 0.6 && g < 0.35 && b < 0.35' \
    -format '%@' info: 2>/dev/null)
  awk -v box="$box" -v ox="${origin%%+*}" -v oy="${origin#*+}" 'BEGIN {
    if (split(box, p, /[x+]/) != 4 || p[1] == 0) exit 1
    print ox + p[3], oy + p[4], p[1], p[2]
  }'
}
# white_run IMAGE LINE_GEOMETRY AT: "START END" of the white run through AT along a 1-pixel line.
white_run() {
  convert "$1" -crop "$2" +repage -depth 8 txt:- | awk -v at="$3" -F'[,:]' '
    NR > 1 { white[NR - 2] = ($0 ~ /#FFFFFF/) }
    END {
      if (!white[at]) exit 1
      for (s = at; s > 0 && white[s - 1]; s--) {}
      for (e = at; (e + 1) in white && white[e + 1]; e++) {}
      print s, e
    }'
}
# differing_pixels A B: how many pixels differ (0 for the same picture).
differing_pixels() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# choose_subject_and_shuffle: the suit and court dialogs answered with the mouse (Cups, then the
# Page) and the shuffle closed with Enter, as a person goes through the start of a reading.
choose_subject_and_shuffle() {
  wait_window "CHOOSE SUBJECT CARD"
  xdotool mousemove --window "$(window_id "CHOOSE SUBJECT CARD")" 247 48 click 1 # cups
  key Return
  wait_window "CHOOSE SUBJECT"
  xdotool mousemove --window "$(window_id "CHOOSE SUBJECT")" 48 22 click 1 # Page
  key Return
  wait_window "Shuffling..."
  key Return
}

# close_interpretations [COMMAND...]: each of the ten interpretations, once drawn, closed with
# Enter; COMMAND runs first with the position's number while its box shows.
close_interpretations() {
  local position shown
  for position in 1 2 3 4 5 6 7 8 9 10; do
    wait_window "Interpretation"
    shown=$(window_id "Interpretation")
    [ $# -eq 0 ] || "$@" "$position"
    key Return
    wait_for "interpretation $position to close" bash -c \
      "[ \"\$(xdotool search --onlyvisible --name '^Interpretation\$' | head -1)\" != $shown ]"
  done
}
