# A dialog's first frame comes before the windows behind it paint again: the About box from the
# tool bar's second button, and the reading's first dialog, drawn before the spread whose erased
# repaint the reading asks for just before the dialog runs; that repaint still comes while the
# dialog shows. The screen timer (XSETTLE) follows X Damage from the click.
source "$(dirname "$0")/e2e-lib.sh"
: "${XSETTLE:?the screen timer}"
start_xvfb
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"

# drawn_first NAME X Y REPAINT: clicks the frame at X,Y (no window manager: the frame is at 0,0)
# and checks the new window's first drawing against the first drawing behind it, which must come
# when REPAINT is "repaint".
drawn_first() {
  local mapped drawn behind
  read -r _ _ mapped drawn _ _ _ _ behind < <("$XSETTLE" --until-content --quiet 300 --click "$2" "$3")
  echo "$1: mapped at $mapped ms, first drawn at $drawn ms, the windows behind at $behind ms"
  # -1 (as -1.00) for what never came.
  [ "${mapped%.*}" != -1 ] && [ "${drawn%.*}" != -1 ] || fail "$1 was not drawn"
  if [ "${behind%.*}" = -1 ]; then
    [ "$4" != repaint ] || fail "the windows behind $1 were not drawn again"
    return
  fi
  awk -v d="$drawn" -v b="$behind" 'BEGIN {exit !(d < b)}' ||
    fail "the windows behind $1 were drawn before it"
}
drawn_first "the About box" 45 38 -
wait_window "About Quorvel"
key Return
wait_for "the About box to close" window_gone "About Quorvel"
drawn_first "the reading's first dialog" 22 45 repaint
wait_window "CHOOSE SUBJECT CARD"
program_running || fail "the program ended"
echo PASS
