# While a modal dialog is up, the frame behind it hears nothing: a click on its tool bar starts
# no reading, Ctrl+N, with the keyboard given to the frame, opens no spread window, and the
# window manager's close (Alt+F4 in openbox) closes nothing, and Enter, with the keyboard still
# on the frame, answers the dialog. Once the dialog has closed, the same click does start a
# reading.
source "$(dirname "$0")/e2e-lib.sh"
start_managed_program
key alt+h
key a
wait_window "About Quorvel"
click_first_tool
xdotool windowfocus --sync "$FRAME"
key ctrl+n
key alt+F4
sleep 1
program_running || fail "the window manager's close behind the dialog ended the program"
window_gone "CHOOSE SUBJECT CARD" || fail "a click on the tool bar behind the dialog started a reading"
window_shown "Quorvel - \[Quorve1\]" || fail "Ctrl+N behind the dialog opened a spread window"
# The keys that come to the frame go to the dialog: Enter answers it.
key Return
wait_for "the About box to close" window_gone "About Quorvel"
click_first_tool
wait_window "CHOOSE SUBJECT CARD"
program_running || fail "the program ended"
[ ! -s "$E2E_WORK/program.log" ] || fail "it printed: $(head -c 500 "$E2E_WORK/program.log")"
echo PASS
