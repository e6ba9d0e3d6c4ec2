# SCRL in the status bar follows the keyboard's Scroll Lock light: it shows while the light is
# on and goes when it goes out, as CAP and NUM do with theirs; CAP and NUM stay as they were.
# CAP follows Caps Lock pressed on the keyboard, on and off again.
source "$(dirname "$0")/e2e-lib.sh"
: "${KEYBOARD_LIGHT:?the keyboard-light tool}"

# The three indicator panes at the status bar's right end (1280 wide: CAP, NUM, SCRL).
CAP_NUM=84x22+1104+1000
SCRL=62x22+1192+1000
indicators() { # OUT_CAP_NUM OUT_SCRL
  screenshot "$E2E_WORK/screen.png"
  crop "$E2E_WORK/screen.png" "$CAP_NUM" "$1"
  crop "$E2E_WORK/screen.png" "$SCRL" "$2"
}
scrl_shown() {
  indicators "$E2E_WORK/capnum.png" "$E2E_WORK/scrl.png"
  [ "$(differing_pixels "$E2E_WORK/scrl-off.png" "$E2E_WORK/scrl.png")" != 0 ]
}
cap_shown() {
  indicators "$E2E_WORK/capnum.png" "$E2E_WORK/scrl.png"
  [ "$(differing_pixels "$E2E_WORK/capnum-off.png" "$E2E_WORK/capnum.png")" != 0 ]
}
cap_gone() { ! cap_shown; }
scrl_gone() {
  indicators "$E2E_WORK/capnum.png" "$E2E_WORK/scrl.png"
  [ "$(differing_pixels "$E2E_WORK/scrl-off.png" "$E2E_WORK/scrl.png")" = 0 ]
}

start_xvfb
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"
indicators "$E2E_WORK/capnum-off.png" "$E2E_WORK/scrl-off.png"

"$KEYBOARD_LIGHT" "Scroll Lock" >"$E2E_WORK/light.log" 2>&1 &
light=$!
E2E_PIDS+=("$light")
wait_for "the Scroll Lock light" grep -q lit "$E2E_WORK/light.log"
wait_for "SCRL to show" scrl_shown
[ "$(differing_pixels "$E2E_WORK/capnum-off.png" "$E2E_WORK/capnum.png")" = 0 ] ||
  fail "CAP or NUM changed with the Scroll Lock light"

kill "$light"
wait "$light" 2>/dev/null || true
wait_for "SCRL to go" scrl_gone

# Not through `key`: clearing the modifiers first would take the lock off again.
xdotool key Caps_Lock
wait_for "CAP to show" cap_shown
xdotool key Caps_Lock
wait_for "CAP to go" cap_gone
program_running || fail "the program ended"
echo PASS
