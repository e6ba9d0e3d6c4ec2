# The real program where its files are at risk. Two programs share one profile while the user
# edits it by hand: neither's recent files nor the edit are lost when both exit. A FIFO in the
# journal's place: the reading goes to its end, the program still answers and ends on Exit, and
# the FIFO is left as it was.
source "$(dirname "$0")/e2e-lib.sh"
export XDG_DATA_HOME="$E2E_WORK/data"
profile="$E2E_WORK/config/Quorvel/Quorvel.ini"
printf 'a' >"$E2E_WORK/fa.txt"
printf 'b' >"$E2E_WORK/fb.txt"
start_xvfb
# Two programs' windows: a window manager to bring each to the front.
openbox --sm-disable >"$E2E_WORK/openbox.log" 2>&1 &
E2E_PIDS+=($!)
wait_for "the window manager" bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window"

# exit_program PID TITLE: File, Exit in that program's window, and it ends cleanly.
exit_program() {
  xdotool windowactivate --sync "$(window_id "$2")"
  key alt+f
  key x
  wait_for "the program of \"$2\" to end" bash -c "! kill -0 $1 2>/dev/null"
  wait "$1" || fail "\"$2\" ended with code $?"
}

start_program --nosplash "$E2E_WORK/fa.txt"
a=$PROGRAM_PID
wait_window "Quorvel - \[fa.txt\]"
start_program --nosplash "$E2E_WORK/fb.txt"
b=$PROGRAM_PID
wait_window "Quorvel - \[fb.txt\]"
printf '[Journal]\nKeep=0\n' >>"$profile" # the README's hand edit, while both run
exit_program "$b" "Quorvel - \[fb.txt\]"
exit_program "$a" "Quorvel - \[fa.txt\]"
grep -q '^Keep=0$' "$profile" || fail "the hand edit is gone: $(cat "$profile")"
grep -q "=$E2E_WORK/fa.txt\$" "$profile" || fail "fa left the recent files: $(cat "$profile")"
grep -q "=$E2E_WORK/fb.txt\$" "$profile" || fail "fb left the recent files: $(cat "$profile")"
[ "$(stat -c %a "$(dirname "$profile")")" = 700 ] || fail "the profile's folder is not 0700"

rm -f "$profile"
mkdir -p "$XDG_DATA_HOME/Quorvel"
mkfifo "$XDG_DATA_HOME/Quorvel/readings.jsonl"
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"
key alt+s d
choose_subject_and_shuffle
close_interpretations
exit_program "$PROGRAM_PID" "Quorvel - \[Quorve1\]"
[ -p "$XDG_DATA_HOME/Quorvel/readings.jsonl" ] || fail "the FIFO was replaced"
[ ! -s "$E2E_WORK/program.log" ] || fail "stderr: $(head -c 300 "$E2E_WORK/program.log")"
echo PASS
