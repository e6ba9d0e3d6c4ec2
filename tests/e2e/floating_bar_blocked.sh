# While a modal dialog is up, the floating tool bar is as blocked as the frame: GO clicked on it
# again opens no second dialog. Behind the dialog the frame keeps its look (nothing greyed).
source "$(dirname "$0")/e2e-lib.sh"
start_xvfb
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"

bar_floats() {
  screenshot "$E2E_WORK/shot.png"
  BAR_BOX=$(red_box "$E2E_WORK/shot.png" 200x200+0+700)
}

drag 3 38 100 800 # by the gripper, clear of where the dialog opens
wait_for "the tool bar floating where it was dropped" bar_floats
screenshot "$E2E_WORK/before.png"
read -r x y w h <<<"$BAR_BOX"
go_x=$((x + w / 2 - 24)) # GO is the button left of the About button's question mark
go_y=$((y + h / 2))
click_at "$go_x" "$go_y"
wait_window "CHOOSE SUBJECT CARD"
click_at "$go_x" "$go_y"
# Escape goes to the innermost dialog: once the court dialog is up, a suit dialog still up is
# one that the second click opened.
key Escape
wait_window "CHOOSE SUBJECT"
window_gone "CHOOSE SUBJECT CARD" || fail "a second reading started from the floating bar"
# The menu bar and the tab strip, above where the dialog opens, look as they did before.
screenshot "$E2E_WORK/during.png"
crop "$E2E_WORK/before.png" 1280x75+0+0 "$E2E_WORK/before-top.png"
crop "$E2E_WORK/during.png" 1280x75+0+0 "$E2E_WORK/during-top.png"
[ "$(differing_pixels "$E2E_WORK/before-top.png" "$E2E_WORK/during-top.png")" = 0 ] ||
  fail "the frame changed its look behind the dialog"
program_running || fail "the program ended"
echo PASS
