# The screenshots the metainfo shows, taken from the real program under a window manager: an
# interpretation in the middle of a reading, and the whole spread at its end. OUT is the folder.
source "$(dirname "$0")/e2e-lib.sh"
start_xvfb
openbox >"$E2E_WORK/openbox.log" 2>&1 &
E2E_PIDS+=($!)
wait_for "the window manager" bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window"
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"
xdotool mousemove --window "$(window_id "Quorvel - \[Quorve1\]")" 22 45 click 1 # the first tool
wait_window "CHOOSE SUBJECT CARD"
xdotool mousemove --window "$(window_id "CHOOSE SUBJECT CARD")" 247 48 click 1 # cups
key Return
wait_window "CHOOSE SUBJECT"
xdotool mousemove --window "$(window_id "CHOOSE SUBJECT")" 48 22 click 1 # Page
key Return
wait_window "Shuffling..."
key Return
for position in 1 2 3 4 5 6 7 8 9 10; do
  wait_window "Interpretation"
  shown=$(window_id "Interpretation")
  [ "$position" != 3 ] || screenshot "$OUT/reading.png"
  key Return
  wait_for "interpretation $position to close" bash -c \
    "[ \"\$(xdotool search --onlyvisible --name '^Interpretation\$' | head -1)\" != $shown ]"
done
wait_for "the spread to be painted" window_drawn "Quorvel - \[Quorve1\]"
screenshot "$OUT/spread.png"
echo PASS
