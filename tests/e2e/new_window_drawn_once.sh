# A new spread window (Ctrl+N) reaches the screen in one drawing: its tab, the tab strip and its
# spread together, nothing before (wxAUI drew the strip and the empty page at once as the tab was
# added, named and given its picture) and nothing after (the strip again as the keyboard left
# it), with the first window open and with a few. The screen timer (XSETTLE) follows X Damage.
source "$(dirname "$0")/e2e-lib.sh"
: "${XSETTLE:?the screen timer}"
start_xvfb
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"
click_at 1100 900 # the keyboard to the spread

for window in 2 3 4; do
  read -r first last _ < <("$XSETTLE" --quiet 300 -- xdotool key --delay 0 ctrl+n)
  wait_window "Quorvel - \[Quorve$window\]"
  echo "window $window: first drawing ${first} ms, last ${last} ms"
  [ "$first" != -1 ] || fail "nothing drawn for window $window"
  [ "$first" = "$last" ] || fail "window $window drawn again at $last ms, after $first ms"
done
program_running || fail "the program ended"
echo PASS
