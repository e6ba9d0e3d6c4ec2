# While a modal dialog is up, the frame behind it hears nothing: a click on its tool bar starts
# no reading and Ctrl+N, with the keyboard given to the frame, opens no spread window. Once the
# dialog has closed, the same click does start a reading.
source "$(dirname "$0")/e2e-lib.sh"
start_xvfb
start_program
wait_window "Quorvel - \[Quorve1\]"
frame=$(window_id "Quorvel - \[Quorve1\]")
key alt+h
key a
wait_window "About Quorvel"
about=$(window_id "About Quorvel")
click_at 22 45 # the tool bar's first button
xdotool windowfocus --sync "$frame"
key ctrl+n
sleep 1
window_gone "CHOOSE SUBJECT CARD" || fail "a click on the tool bar behind the dialog started a reading"
window_shown "Quorvel - \[Quorve1\]" || fail "Ctrl+N behind the dialog opened a spread window"
xdotool windowfocus --sync "$about"
key Return
wait_for "the About box to close" window_gone "About Quorvel"
click_at 22 45
wait_window "CHOOSE SUBJECT CARD"
program_running || fail "the program ended"
[ ! -s "$E2E_WORK/program.log" ] || fail "it printed: $(head -c 500 "$E2E_WORK/program.log")"
echo PASS
