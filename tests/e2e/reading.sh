# A whole reading from the tool bar: OK without a choice is refused with a message box; a suit and
# a rank are picked with the mouse; the shuffle's bar runs on its timer until OK; ten interpretations follow,
# each closed with Enter; the program is still there, with no dialog left. File, Exit ends it, and
# from start to end it printed nothing, on stdout or stderr.
source "$(dirname "$0")/e2e-lib.sh"
start_xvfb
start_program
wait_window "Quorvel - \[Quorve1\]"
click_at 22 45 # the tool bar's first button
wait_window "CHOOSE SUBJECT CARD"
key Return
wait_window "Quorvel" # "You must pick one to continue!"
xdotool windowfocus --sync "$(window_id Quorvel)"
key Return
wait_for "the refusal to close" window_gone "Quorvel"
choose_subject_and_shuffle
close_interpretations
window_gone "Interpretation" || fail "an eleventh interpretation"
program_running || fail "the program ended"
screenshot "$E2E_WORK/after-reading.png"
key alt+f
key x
wait_for "the program to end" program_ended
wait "$PROGRAM_PID" || fail "the program ended with code $?"
[ ! -s "$E2E_WORK/program.log" ] || fail "it printed: $(head -c 500 "$E2E_WORK/program.log")"
echo PASS
