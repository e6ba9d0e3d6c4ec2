# Spread windows as a person meets them: Ctrl+F6 and Ctrl+Tab go to the next one (with Shift to
# the one before), one closes by its tab's close button and the last by Ctrl+F4. Then menu 128 is
# back (its bar toggles check items, as the toolkit tells), the reading button is grey, and the
# keys still work: Ctrl+N opens a spread window again.
source "$(dirname "$0")/e2e-lib.sh"
start_accessibility
start_xvfb
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"

reading_button=16x16+15+30 # the tool bar's first button, docked at the top
reading_button_grey() {
  screenshot "$E2E_WORK/bar.png"
  awk -v c="$(colourfulness "$E2E_WORK/bar.png" "$reading_button")" 'BEGIN { exit !(c < 0.1) }'
}
reading_button_grey && fail "the reading button is grey with a spread window open"

key ctrl+n
wait_window "Quorvel - \[Quorve2\]"
key ctrl+F6
wait_window "Quorvel - \[Quorve1\]"
key ctrl+Tab
wait_window "Quorvel - \[Quorve2\]"
key ctrl+shift+Tab
wait_window "Quorvel - \[Quorve1\]"

# The close button of the first tab, the active one (wxAUI draws the tabs itself, with the
# program's font, so they stand where they stand on every desktop).
click_at 113 67
wait_window "Quorvel - \[Quorve2\]"
window_shown "Quorvel - \[Quorve1\]" && fail "Quorve1 is still there"

key ctrl+F4
wait_window "Quorvel"
wait_for "the reading button to be grey" reading_button_grey

# The popup's items are updated as it opens: the toggles become check items then, so their being
# check items is the sign that it has opened (their state on the screen lags behind).
has_item() {
  local items
  items=$(accessible items quorvel) && grep -qxF "$1"$'\t'"$2" <<<"$items"
}
key alt+v
wait_for "the View popup" has_item "check menu item" "Toolbar"
key Escape Escape
accessible items quorvel >"$E2E_WORK/items" || fail "no menu items from the toolkit"
cat "$E2E_WORK/items"
grep -q $'^menu item\tPrint Setup...$' "$E2E_WORK/items" || fail "menu 128 is not back"
for toggle in Toolbar "Status Bar"; do
  grep -q $'^check menu item\t'"$toggle"'$' "$E2E_WORK/items" || fail "$toggle is no check item"
done
if grep -v $'^menu item\t\|^check menu item\tToolbar$\|^check menu item\tStatus Bar$' \
  "$E2E_WORK/items"; then
  fail "other check items (above)"
fi

key ctrl+n
wait_window "Quorvel - \[Quorve3\]"
program_running || fail "the program ended"
echo PASS
