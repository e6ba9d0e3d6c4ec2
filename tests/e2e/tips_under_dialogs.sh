# A tool button's tip goes when a key opens a dialog over it: the Open dialog (Ctrl+O) and the
# About box (from the Help menu's keys) show with no tip left on the screen.
source "$(dirname "$0")/e2e-lib.sh"
start_xvfb
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"

# hover_reading_button: the pointer comes to rest on the tool bar's first button, whose tip shows.
hover_reading_button() {
  xdotool mousemove 600 600 sleep 0.2 mousemove 20 38 sleep 0.2 mousemove 22 38
  wait_for "the reading button's tip" tip_top
}

hover_reading_button
key ctrl+o
wait_window "Open"
tip_top && fail "a tip is left over the Open dialog"
key Escape
wait_for "the Open dialog to close" window_gone "Open"

hover_reading_button
key alt+h
key a
wait_window "About Quorvel"
tip_top && fail "a tip is left over the About box"
key Return
wait_for "the About box to close" window_gone "About Quorvel"
program_running || fail "the program ended"
echo PASS
