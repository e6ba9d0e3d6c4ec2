# The frame's keys work with no spread window open, whichever bars are shown: Ctrl+F4 closes the
# last one, the tool bar is hidden, and Ctrl+N opens one again; the status bar hidden as well,
# Ctrl+O still opens the Open dialog.
source "$(dirname "$0")/e2e-lib.sh"
start_xvfb
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"

key ctrl+F4
wait_window "Quorvel"
key alt+v
key t # the tool bar goes
key ctrl+n
wait_window "Quorvel - \[Quorve2\]"

key ctrl+F4
wait_window "Quorvel"
key alt+v
key s # the status bar goes too
key ctrl+o
wait_window "Open"
key Escape
wait_for "the Open dialog to close" window_gone "Open"
program_running || fail "the program ended"
[ ! -s "$E2E_WORK/program.log" ] || fail "it printed: $(head -c 500 "$E2E_WORK/program.log")"
echo PASS
