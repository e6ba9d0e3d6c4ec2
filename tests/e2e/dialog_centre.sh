# Under a window manager, with the frame maximised, a dialog is centred on the frame with the
# frames the window manager puts around both: the About box (first and again) and the reading's
# first dialog.
source "$(dirname "$0")/e2e-lib.sh"
start_managed_program --nosplash
maximised() { xprop -id "$FRAME" _NET_WM_STATE | grep -q MAXIMIZED_VERT; }
maximised || fail "the frame does not start maximised"

# centre ID: "X Y", the centre on the screen of the window with its window manager's frame.
centre() {
  local x y w h l r t b
  x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $4}')
  w=$(xwininfo -id "$1" | awk '/Width/ {print $2}')
  h=$(xwininfo -id "$1" | awk '/Height/ {print $2}')
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | tr -d ',' | awk '{print $3, $4, $5, $6}')
  echo $(((x - l + x + w + r) / 2)) $(((y - t + y + h + b) / 2))
}
framed() { xprop -id "$(window_id "$1")" _NET_FRAME_EXTENTS | grep -q CARDINAL; }
read -r fx fy < <(centre "$FRAME")
# centred_on_frame TITLE: within a pixel of the frame's centre.
centred_on_frame() {
  wait_window "$1"
  wait_for "the frame around \"$1\"" framed "$1"
  local dx dy
  read -r dx dy < <(centre "$(window_id "$1")")
  [ $((dx - fx)) -ge -1 ] && [ $((dx - fx)) -le 1 ] && [ $((dy - fy)) -ge -1 ] &&
    [ $((dy - fy)) -le 1 ] || fail "\"$1\" is centred at $dx,$dy, the frame at $fx,$fy"
}
for time in first again; do
  key alt+h
  key a
  centred_on_frame "About Quorvel"
  key Return
  wait_for "the About box to close" window_gone "About Quorvel"
done
click_first_tool
centred_on_frame "CHOOSE SUBJECT CARD"
program_running || fail "the program ended"
echo PASS
