# File, Exit ends the program cleanly (exit code 0) with two spread windows open, asking nothing.
source "$(dirname "$0")/e2e-lib.sh"
start_xvfb
start_program
wait_window "Quorvel - \[Quorve1\]"
key ctrl+n
wait_window "Quorvel - \[Quorve2\]"
key alt+f
key x
wait_for "the program to end" program_ended
wait "$PROGRAM_PID" || fail "the program ended with code $?"
echo PASS
