# Under a window manager, a click on the frame behind a modal dialog brings the dialog back to
# the front with the keyboard: Escape still answers it.
source "$(dirname "$0")/e2e-lib.sh"
start_xvfb
start_window_manager
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"
frame=$(window_id "Quorvel - \[Quorve1\]")
xdotool mousemove --window "$frame" 22 45 click 1 # the tool bar's first button
wait_window "CHOOSE SUBJECT CARD"
dialog=$(window_id "CHOOSE SUBJECT CARD")
xdotool mousemove --window "$frame" 1000 900 click 1 # the spread, beside the dialog
dialog_active() { [ "$(xdotool getactivewindow)" = "$dialog" ]; }
wait_for "the dialog to be the active window" dialog_active
key Escape
wait_window "CHOOSE SUBJECT"
program_running || fail "the program ended"
echo PASS
