# Under a window manager, a click on the frame behind a modal dialog brings the dialog back to
# the front with the keyboard: Escape still answers it.
source "$(dirname "$0")/e2e-lib.sh"
start_managed_program --nosplash
click_first_tool
wait_window "CHOOSE SUBJECT CARD"
dialog=$(window_id "CHOOSE SUBJECT CARD")
xdotool mousemove --window "$FRAME" 1000 900 click 1 # the spread, beside the dialog
dialog_active() { [ "$(xdotool getactivewindow)" = "$dialog" ]; }
wait_for "the dialog to be the active window" dialog_active
key Escape
wait_window "CHOOSE SUBJECT"
program_running || fail "the program ended"
echo PASS
