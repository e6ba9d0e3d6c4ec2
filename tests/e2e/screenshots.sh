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
choose_subject_and_shuffle
# shoot_third POSITION: the reading's picture while the third position is explained.
shoot_third() { [ "$1" != 3 ] || screenshot "$OUT/reading.png"; }
close_interpretations shoot_third
wait_for "the spread to be painted" window_drawn "Quorvel - \[Quorve1\]"
screenshot "$OUT/spread.png"
echo PASS
