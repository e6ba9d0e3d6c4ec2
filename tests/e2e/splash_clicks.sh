# The splash closes on the first press anywhere in the program's windows. A click on the tool
# bar's first button closes it and starts the reading from the same click: when the reading's
# first dialog is up, the splash is already gone. A click on the tool bar's background, on the
# spread window's tab, on its scroll bar or on the menu bar beside its titles (left or right
# button) closes it too; the witness that the click has been
# handled is the pointer then resting on the tool bar's first button, whose prompt shows in the
# status bar.
source "$(dirname "$0")/e2e-lib.sh"

TOOL_BUTTON="22 45"
STATUS_PANE=400x22+0+1000
status_pane() { screenshot "$E2E_WORK/screen.png" && crop "$E2E_WORK/screen.png" "$STATUS_PANE" "$1"; }
prompt_shown() {
  status_pane "$E2E_WORK/status.png"
  [ "$(differing_pixels "$E2E_WORK/ready.png" "$E2E_WORK/status.png")" != 0 ]
}

start_with_splash() {
  xdotool mousemove 1000 200 # away from the tool bar, whose prompts are the witness
  start_program
  wait_window "Quorvel - \[Quorve1\]"
  wait_for "the splash" splash_id
}
end_program() {
  kill "$PROGRAM_PID"
  wait "$PROGRAM_PID" 2>/dev/null || true
}

start_xvfb

start_with_splash
click_at $TOOL_BUTTON
wait_window "CHOOSE SUBJECT CARD"
splash_gone || fail "the splash is still up under the reading's first dialog"
end_program

# The vertical scroll bar's trough above its thumb: the spread moves a page up, so the click
# did land on the bar.
SPREAD_CORNER=300x200+20+120
for place in "tool bar background:300 45 1" "tab:45 85 1" "vertical scroll bar:1273 300 1" \
  "menu bar:400 12 1" "menu bar (right button):400 12 3"; do
  name=${place%%:*}
  read -r x y button <<<"${place#*:}"
  start_with_splash
  status_pane "$E2E_WORK/ready.png"
  crop "$E2E_WORK/screen.png" "$SPREAD_CORNER" "$E2E_WORK/spread-before.png"
  xdotool mousemove "$x" "$y" click "$button"
  xdotool mousemove $TOOL_BUTTON
  wait_for "the tool button's prompt after the click on the $name" prompt_shown
  splash_gone || fail "a click on the $name left the splash up"
  program_running || fail "the program ended after a click on the $name"
  if [ "$name" = "vertical scroll bar" ]; then
    crop "$E2E_WORK/screen.png" "$SPREAD_CORNER" "$E2E_WORK/spread-after.png"
    [ "$(differing_pixels "$E2E_WORK/spread-before.png" "$E2E_WORK/spread-after.png")" != 0 ] ||
      fail "the click missed the scroll bar: the spread did not move"
  fi
  end_program
done
echo PASS
