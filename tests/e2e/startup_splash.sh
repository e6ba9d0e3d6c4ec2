# Start-up: the main frame with Quorve1 and the splash above it; a key closes the splash and
# still acts (Ctrl+N opens Quorve2).
source "$(dirname "$0")/e2e-lib.sh"
start_xvfb
start_program
wait_window "Quorvel - \[Quorve1\]"
wait_for "the splash" splash_id
key ctrl+n
wait_window "Quorvel - \[Quorve2\]"
wait_for "the splash to close" splash_gone
program_running || fail "the program ended"
echo PASS
