# The tab strip shows what it should after every change: drawn again when the screen is uncovered it
# shows the tabs as they were, and a change of the active tab or a press on a close button shows at
# once, in the strip's first paint after it and in those after an uncovering.
source "$(dirname "$0")/e2e-lib.sh"
start_xvfb
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"
key ctrl+n
wait_window "Quorvel - \[Quorve2\]"
key ctrl+n
wait_window "Quorvel - \[Quorve3\]"

strip=600x24+0+56
shoot_strip() {
  screenshot "$E2E_WORK/screen.png"
  crop "$E2E_WORK/screen.png" "$strip" "$E2E_WORK/$1.png"
}
strip_is() {
  shoot_strip now
  [ "$(differing_pixels "$E2E_WORK/now.png" "$E2E_WORK/$1.png")" = 0 ]
}
strip_is_not() { ! strip_is "$1"; }
# The frame unmapped and mapped again: every window of it is drawn anew.
uncover() {
  local frame
  frame=$(xdotool search --onlyvisible --name "^Quorvel - " | head -1)
  xdotool windowunmap --sync "$frame"
  xdotool windowmap --sync "$frame"
}
# The strip as it settles after a change: two shots a moment apart that agree.
settled_strip() {
  local name=$1
  shoot_strip "$name"
  sleep 0.3
  strip_is "$name"
}

wait_for "the strip of three tabs to settle" settled_strip three
uncover
wait_for "the three tabs after an uncovering" strip_is three

key ctrl+F6
wait_window "Quorvel - \[Quorve1\]"
wait_for "the first tab to show as the active one" strip_is_not three
wait_for "the strip to settle" settled_strip first
uncover
wait_for "the first tab active after an uncovering" strip_is first

# A press held on the active tab's close button shows the button pressed; let go away from it,
# it closes nothing and the strip is as before.
xdotool mousemove 113 67 mousedown 1
wait_for "the close button to show pressed" strip_is_not first
uncover
wait_for "the pressed button after an uncovering" strip_is_not first
xdotool mousemove 600 400 mouseup 1
wait_for "the strip as before the press" strip_is first
uncover
wait_for "the strip as before the press, after an uncovering" strip_is first
window_shown "Quorvel - \[Quorve1\]" || fail "the press closed the window"
program_running || fail "the program ended"
echo PASS
