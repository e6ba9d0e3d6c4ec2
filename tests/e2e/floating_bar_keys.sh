# Under a window manager the floating tool bar's window can be the active one (a click on it makes
# it so); the keys typed then are still the frame's: Ctrl+N opens a spread window.
source "$(dirname "$0")/e2e-lib.sh"
start_xvfb
start_window_manager
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"
frame=$(window_id "Quorvel - \[Quorve1\]")

bar_floats() {
  screenshot "$E2E_WORK/shot.png"
  BAR_BOX=$(red_box "$E2E_WORK/shot.png" 300x300+500+500)
}
# The gripper, in the frame's own coordinates (the window manager frames it; xdotool's position
# counts the frame's title bar twice).
read -r fx fy < <(xwininfo -id "$frame" |
  awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {print x, $4}')
drag $((fx + 3)) $((fy + 38)) 600 600
wait_for "the tool bar floating where it was dropped" bar_floats
read -r x y w h <<<"$BAR_BOX"
# The floating bar's window (the program's top-level window around its About button) made the
# active one, as the window manager does at a click on it.
# A window that goes while xdotool walks the tree makes it fail: it is looked for again.
bar_window() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$PROGRAM_PID"); do
    [ "$id" != "$frame" ] || continue
    xwininfo -id "$id" | awk -v px=$((x + w / 2)) -v py=$((y + h / 2)) '
      /Absolute upper-left X/ {left = $4} /Absolute upper-left Y/ {top = $4}
      /Width/ {width = $2} /Height/ {height = $2}
      END {exit !(px >= left && px < left + width && py >= top && py < top + height)}' &&
      echo "$id" && return 0
  done
  return 1
}
wait_for "the floating bar's own window" bar_window
xdotool windowactivate --sync "$(bar_window)"
key ctrl+n
wait_window "Quorvel - \[Quorve2\]"
program_running || fail "the program ended"
echo PASS
