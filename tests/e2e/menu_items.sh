# Menu items are plain items, as the toolkit reports them to assistive technology, after each
# popup has been opened (which is when the program updates its items): no empty check boxes.
source "$(dirname "$0")/e2e-lib.sh"
start_accessibility
start_xvfb
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"

# open_popup MNEMONIC ITEM: opens a popup from the keyboard, waits for ITEM on the screen, closes it.
open_popup() {
  key "alt+$1"
  wait_for "the popup with \"$2\"" accessible showing quorvel "$2"
  key Escape Escape
}
open_popup f "Exit"
open_popup s "Do reading. . ."
open_popup h "About Quorvel..."
accessible items quorvel >"$E2E_WORK/items" || fail "no menu items from the toolkit"
cat "$E2E_WORK/items"
grep -q $'^menu item\tDo reading. . .$' "$E2E_WORK/items" || fail "the reading's item is missing"
if grep -v $'^menu item\t' "$E2E_WORK/items"; then fail "items that are not plain (above)"; fi
program_running || fail "the program ended"
echo PASS
