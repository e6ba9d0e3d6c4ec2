# When a dialog closes, the main frame draws again what the dialog uncovered, not the whole of
# itself: the keyboard goes back to it without its window being shown again, which would draw all
# of it (the tab strip, the bars, the spread) before the next dialog. The About box from the tool
# bar, closed with Return, then from the Help menu; the screen timer (XSETTLE) follows X Damage.
source "$(dirname "$0")/e2e-lib.sh"
: "${XSETTLE:?the screen timer}"
start_xvfb
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"

# close_about HOW: the About box closed with Return; fails if the frame was drawn whole again.
close_about() {
  local widest
  wait_window "About Quorvel"
  read -r _ _ _ _ _ _ _ widest < <("$XSETTLE" --quiet 300 --key Return)
  wait_for "the About box to close" window_gone "About Quorvel"
  echo "the About box $1: closing it drew at most $widest pixels at once"
  [ "$widest" -gt 0 ] || fail "nothing drawn where the About box $1 was"
  [ "$widest" -lt $((1280 * 1024 / 2)) ] || fail "the frame was drawn whole again"
}
click_at 45 38 # the tool bar's second button
close_about "from the tool bar"
key alt+h
key a
close_about "from the menu"
program_running || fail "the program ended"
echo PASS
