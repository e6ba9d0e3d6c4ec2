# A menu open while its spread window closes (Ctrl+F4 with the File menu pulled down): the frame's
# menu bar changes under it to menu 128, the menu goes with its old bar, and nothing is said on
# stderr.
source "$(dirname "$0")/e2e-lib.sh"
start_xvfb
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"
below_file=120x80+0+24 # where the File menu drops down, over the tool bar and the tab
screenshot "$E2E_WORK/closed.png"
crop "$E2E_WORK/closed.png" "$below_file" "$E2E_WORK/closed-menu.png"
menu_open() {
  screenshot "$E2E_WORK/open.png"
  crop "$E2E_WORK/open.png" "$below_file" "$E2E_WORK/open-menu.png"
  [ "$(differing_pixels "$E2E_WORK/closed-menu.png" "$E2E_WORK/open-menu.png")" -gt 500 ]
}
click_at 18 10 # File, on the menu bar
wait_for "the File menu to drop down" menu_open
crop "$E2E_WORK/open.png" 200x20+0+0 "$E2E_WORK/bar-129.png"
key ctrl+F4
wait_window "Quorvel"
# Menu 128 on the bar: the swap is done, and GTK would have spoken by now.
bar_changed() {
  screenshot "$E2E_WORK/after.png"
  crop "$E2E_WORK/after.png" 200x20+0+0 "$E2E_WORK/bar-128.png"
  [ "$(differing_pixels "$E2E_WORK/bar-129.png" "$E2E_WORK/bar-128.png")" -gt 50 ]
}
wait_for "menu 128 on the bar" bar_changed
program_running || fail "the program ended"
[ -s "$E2E_WORK/program.log" ] && fail "stderr: $(head -3 "$E2E_WORK/program.log")"
echo PASS
