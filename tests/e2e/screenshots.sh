# The screenshots the metainfo shows, taken from the real program under a window manager: an
# interpretation in the middle of a reading, and the whole spread at its end. OUT is the folder.
source "$(dirname "$0")/e2e-lib.sh"
start_managed_program --nosplash
click_first_tool
choose_subject_and_shuffle
# shoot_third POSITION: the reading's picture while the third position is explained.
shoot_third() { [ "$1" != 3 ] || screenshot "$OUT/reading.png"; }
close_interpretations shoot_third
wait_for "the spread to be painted" window_drawn "Quorvel - \[Quorve1\]"
screenshot "$OUT/spread.png"
echo PASS
