# The About box opens from the Help menu's keys and closes with Enter (its default button).
source "$(dirname "$0")/e2e-lib.sh"
start_xvfb
start_program
wait_window "Quorvel - \[Quorve1\]"
key alt+h
key a
wait_window "About Quorvel"
key Return
wait_for "the About box to close" window_gone "About Quorvel"
program_running || fail "the program ended"
echo PASS
