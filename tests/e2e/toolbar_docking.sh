# The tool bar starts docked at the top; dragged by its gripper it docks at the frame's left side
# (the frame fills the screen, so that is its inner edge) and, dragged into the middle, floats.
# Each time it lands where the button came up, however few of the pointer's moves on the way the
# program saw; it is looked for there alone, as it may be seen on its way before it lands.
# Wherever it is, its buttons work: its second one opens the About box.
source "$(dirname "$0")/e2e-lib.sh"
start_xvfb
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"

top_strip=400x24+0+26 # the tool bar's row below the menu bar
left_strip=30x800+0+120 # below the tabs
left_drop=30x70+0+410 # below the release at 2,400
middle_drop=100x100+600+510 # below the release at 640,500
# bar_in GEOMETRY: the About button's picture is there (its box in BAR_BOX).
bar_in() {
  screenshot "$E2E_WORK/shot.png"
  BAR_BOX=$(red_box "$E2E_WORK/shot.png" "$1")
}
bar_not_in() {
  local found=$BAR_BOX
  ! bar_in "$1"
  local absent=$?
  BAR_BOX=$found
  return $absent
}
# about_from_bar: a click on the About button.
about_from_bar() {
  local x y w h
  read -r x y w h <<<"$BAR_BOX"
  click_at $((x + w / 2)) $((y + h / 2))
  wait_window "About Quorvel"
  key Return
  wait_for "the About box to close" window_gone "About Quorvel"
}

wait_for "the tool bar at the top" bar_in "$top_strip"
bar_not_in "$left_strip" || fail "buttons at the left from the start"
about_from_bar

# Its gripper is at its left end; the pointer goes to the frame's left edge and down.
read -r _ y _ h <<<"$BAR_BOX"
drag 3 $((y + h / 2)) 2 400
wait_for "the tool bar at the left where it was dropped" bar_in "$left_drop"
bar_not_in "$top_strip" || fail "the tool bar is still at the top"
about_from_bar

# Now it stands upright, its gripper at its top end, above the two buttons.
read -r x y w h <<<"$BAR_BOX"
drag $((x + w / 2)) $((y + h / 2 - 42)) 640 500
wait_for "the tool bar floating in the middle where it was dropped" bar_in "$middle_drop"
bar_not_in "$left_strip" || fail "the tool bar is still at the left"
about_from_bar
program_running || fail "the program ended"
echo PASS
