# A small main window hands the toolkit no negative rectangle: sized down to the least GTK asks
# for (its menu bar's width, any height), with the pointer on the tool bar (its prompt in the
# status bar) and through a whole reading, the program prints nothing. Without a window manager
# nothing keeps the window from being sized below that least; GTK then complains itself.
source "$(dirname "$0")/e2e-lib.sh"
start_xvfb
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"
frame=$(window_id "Quorvel - \[Quorve1\]")
least=$(xprop -id "$frame" WM_NORMAL_HINTS | awk '/minimum size/ {print $5}')
[ -n "$least" ] || fail "GTK asks for no least size"

# size W H: the window sized so, and the pointer over the tool bar's first button and away.
size() {
  xdotool windowsize --sync "$frame" "$1" "$2"
  xdotool mousemove 20 38 sleep 0.1 mousemove 22 38 sleep 0.1 mousemove 1000 900
}
for height in 40 60 90 120 200; do
  size "$least" "$height"
  size $((least + 8)) "$height"
done
size "$least" 90
key alt+s
key Return # Start, Do reading
choose_subject_and_shuffle
close_interpretations
program_running || fail "the program ended"
[ ! -s "$E2E_WORK/program.log" ] || fail "it printed: $(head -c 500 "$E2E_WORK/program.log")"
echo PASS
