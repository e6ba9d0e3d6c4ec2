# A whole reading as a person does it: the tool bar's first button, a suit and a rank picked with
# the mouse, OK and Enter, OK in the shuffle box, Enter or OK in each interpretation. Behind some
# of the dialogs, and at the end, the spread window must show exactly what the headless host
# paints for the same stage (spread_match finds the deal again from the second it was made in).
source "$(dirname "$0")/e2e-lib.sh"
: "${SPREAD_MATCH:?the spread_match tool}"

# The spread window's canvas in the maximised main frame on this 1280 x 1024 screen, kept a few
# pixels inside its edges; the tool looks for the scroll position near the one expected, which
# also absorbs a few pixels of difference in the toolkit's layout.
CANVAS_W=1240
CANVAS_H=860
CANVAS="${CANVAS_W}x${CANVAS_H}+10+115"
SUIT=2  # pentacles
COURT=1 # Queen

geometry() { # WINDOW_ID: WxH+X+Y
  xdotool getwindowgeometry "$1" |
    awk '/Position/ {split($2, p, ","); x = p[1]; y = p[2]} /Geometry/ {g = $2} END {print g "+" x "+" y}'
}
# The scroll position a target comes to in a client area about the canvas's size.
clamped() { # X Y
  local x=$1 y=$2 maxx=$((2000 - CANVAS_W - 20)) maxy=$((2000 - CANVAS_H - 20))
  echo "$((x < maxx ? x : maxx)) $((y < maxy ? y : maxy))"
}
# matches [--exact] NAME STAGE X Y [T0 T1] [MASK...]: the screen now against the headless paint.
# A mask "window:ID" is that window where it is now: a slow machine may still be placing a new
# dialog.
matches() {
  local exact=() name arg args=()
  [ "$1" != --exact ] || { exact=(--exact) && shift; }
  name=$1
  shift
  for arg in "${@:2}"; do
    if [[ $arg == window:* ]]; then args+=("$(geometry "${arg#window:}")"); else args+=("$arg"); fi
  done
  screenshot "$E2E_WORK/$name.png"
  convert "$E2E_WORK/$name.png" "$E2E_WORK/$name.ppm"
  "$SPREAD_MATCH" "${exact[@]}" "$E2E_WORK/$name.ppm" "$CANVAS" "$1" "$SUIT" "$COURT" \
    "${args[@]}" >"$E2E_WORK/$name.match"
}
# The screen is looked at again until it matches: on a slow machine the area a closed dialog
# uncovered may not be painted again yet. Each look wants an exact match only, which a screen
# still settling fails in a second; the nearest paint, which takes minutes to find, is reported
# once, at the end.
expect_spread() { # NAME STAGE X Y [T0 T1] [MASK...]
  local name=$1 deadline=$((SECONDS + E2E_TIMEOUT))
  until matches --exact "$@"; do
    if [ $SECONDS -ge $deadline ]; then
      matches "$@" && break
      fail "$name: $(cat "$E2E_WORK/$name.match")"
    fi
    sleep 0.2
  done
  echo "$name: $(cat "$E2E_WORK/$name.match")"
}
# new_interpretation PREVIOUS_ID: a drawn interpretation box other than the one closed last.
new_interpretation() {
  local id
  id=$(xdotool search --onlyvisible --name '^Interpretation$' 2>/dev/null | grep -vx "$1" | head -1)
  [ -n "$id" ] && [ "$(import -window "$id" -format %k info: 2>/dev/null)" -gt 4 ] && echo "$id"
}
# The one found is the one answered: asking a second time could meet it gone, or an X error.
next_interpretation() { # PREVIOUS_ID
  local deadline=$((SECONDS + E2E_TIMEOUT)) id
  until id=$(new_interpretation "$1"); do
    [ $SECONDS -lt $deadline ] || fail "timed out waiting for the next interpretation"
    sleep 0.1
  done
  echo "$id"
}

start_xvfb
start_program
wait_window "Quorvel - \[Quorve1\]"
wait_for "the splash to close" splash_gone

click_at 22 45 # the tool bar's first button
wait_window "CHOOSE SUBJECT CARD"
suit=$(window_id "CHOOSE SUBJECT CARD")
read -r x y < <(clamped 750 900)
expect_spread suit-dialog subject "$x" "$y" "window:$suit"
xdotool mousemove --window "$suit" 247 148 click 1 # pentacles
xdotool mousemove --window "$suit" 598 22 click 1  # OK

wait_window "CHOOSE SUBJECT"
court=$(window_id "CHOOSE SUBJECT")
xdotool mousemove --window "$court" 45 87 click 1 # Queen
key Return

wait_window "Shuffling..."
shuffle=$(window_id "Shuffling...")
expect_spread shuffle-box shuffle "$x" "$y" "window:$shuffle"
dealt_from=$(date +%s)
xdotool mousemove --window "$shuffle" 163 23 click 1 # OK

shown=$(next_interpretation none)
dealt_to=$(date +%s)
expect_spread interpretation-1 1 "$x" "$y" "$dealt_from" "$dealt_to" "window:$shown"
targets=("" "" "750 900" "750 670" "750 1130" "950 900" "550 900" "1200 1215" "1200 1005"
  "1200 795" "1200 585")
for position in 1 2 3 4 5 6 7 8 9 10; do
  if [ "$position" -gt 1 ]; then
    shown=$(next_interpretation "$shown")
    if [ "$position" = 7 ]; then
      read -r x y < <(clamped ${targets[7]})
      expect_spread interpretation-7 7 "$x" "$y" "$dealt_from" "$dealt_to" "window:$shown"
    fi
  fi
  if [ $((position % 2)) = 1 ]; then
    key Return
  else
    xdotool mousemove --window "$shown" 507 23 click 1 # OK
  fi
done
wait_for "the last interpretation to close" window_gone Interpretation

read -r x y < <(clamped ${targets[10]})
expect_spread after-reading 10 "$x" "$y" "$dealt_from" "$dealt_to"
program_running || fail "the program ended"
echo PASS
