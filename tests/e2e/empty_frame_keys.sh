# The frame's keys work with no spread window open, whichever bars are shown: Ctrl+F4 closes the
# last one, the tool bar is hidden, and Ctrl+N opens one again; the status bar hidden as well,
# Ctrl+O still opens the Open dialog. Each key comes right after the one before, as a person
# types ahead: none may be lost while the program is still busy with the last (on a slow machine,
# the keyboard given back after the spread window went, or the new menu's titles).
source "$(dirname "$0")/e2e-lib.sh"
start_xvfb
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"

# The About button's red question mark in the tool bar's row below the menu bar.
tool_bar_hidden() {
  screenshot "$E2E_WORK/shot.png"
  ! red_box "$E2E_WORK/shot.png" 400x24+0+26
}
# Nothing but the frame's empty ground along its bottom edge.
status_bar_hidden() {
  screenshot "$E2E_WORK/shot.png"
  [ "$(convert "$E2E_WORK/shot.png" -crop 1280x20+0+1004 -format %k info:)" = 1 ]
}

key ctrl+F4
wait_window "Quorvel"
key alt+v
key t # the tool bar goes
key ctrl+n
wait_window "Quorvel - \[Quorve2\]"
wait_for "the tool bar to go" tool_bar_hidden

key ctrl+F4
wait_window "Quorvel"
key alt+v
key s # the status bar goes too
key ctrl+o
wait_window "Open"
key Escape
wait_for "the Open dialog to close" window_gone "Open"
wait_for "the status bar to go" status_bar_hidden
program_running || fail "the program ended"
[ ! -s "$E2E_WORK/program.log" ] || fail "it printed: $(head -c 500 "$E2E_WORK/program.log")"
echo PASS
