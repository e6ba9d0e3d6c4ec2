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
# The floating bar's window, the one under its About button, made the active one as the window
# manager does at a click on it.
xdotool mousemove $((x + w / 2)) $((y + h / 2))
bar=$(xdotool getmouselocation --shell | awk -F= '/WINDOW/ {print $2}')
xdotool mousemove 1000 900
[ -n "$bar" ] && [ "$bar" != "$frame" ] || fail "no window of its own for the floating bar"
xdotool windowactivate --sync "$bar" 2>/dev/null
key ctrl+n
wait_window "Quorvel - \[Quorve2\]"
program_running || fail "the program ended"
echo PASS
