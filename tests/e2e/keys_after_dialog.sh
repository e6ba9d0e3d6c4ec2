# After a dialog the keyboard is back with the active spread window, wherever it was before:
# the About box from the tool bar's button (a click that leaves the keyboard on the bar) and from
# the Help menu, each followed by Ctrl+N.
source "$(dirname "$0")/e2e-lib.sh"
start_accessibility
start_xvfb
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"

spread_has_keyboard() { [ "$(accessible focused quorvel)" = $'panel\tTarot spread' ]; }

click_at 45 38 # the tool bar's second button
wait_window "About Quorvel"
key Return
wait_for "the About box to close" window_gone "About Quorvel"
wait_for "the keyboard on the spread window" spread_has_keyboard
key ctrl+n
wait_window "Quorvel - \[Quorve2\]"

key alt+h
key a
wait_window "About Quorvel"
key Return
wait_for "the About box to close" window_gone "About Quorvel"
wait_for "the keyboard on the spread window" spread_has_keyboard
key ctrl+n
wait_window "Quorvel - \[Quorve3\]"
program_running || fail "the program ended"
echo PASS
