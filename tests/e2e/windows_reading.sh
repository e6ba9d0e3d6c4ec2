# The Windows build under wine: quorvel.exe starts with its splash and main window, a whole reading
# goes through the four dialogs with the mouse and keys and is kept in the journal beside the
# profile, and File Exit ends it with code 0.
source "$(dirname "$0")/e2e-lib.sh"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
E2E_TIMEOUT=60 # wine starts its own services on the first run of a prefix
start_xvfb
exe=$QUORVEL
QUORVEL=$WINE # start_program runs "$QUORVEL" with its arguments
start_program "$exe"
wait_for "the splash" splash_id
wait_window "Quorvel - \[Quorve1\]"
screenshot "$E2E_WORK/started.png"
E2E_TIMEOUT=20

frame=$(window_id "Quorvel - \[Quorve1\]")
# The prefix is shared with the other tests: the journal's lines are counted before and after.
roaming=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Roaming | head -1)
journal="$roaming/Quorvel/readings.jsonl"
lines() { if [ -f "$journal" ]; then wc -l <"$journal"; else echo 0; fi; }
kept=$(lines)
wait_for "the splash to close" splash_gone
colours() { import -window "$frame" -format %k info:; }
# The empty spread (blank slots, a few dozen colours) once it is repainted where the splash was.
wait_for "the spread where the splash was" bash -c "[ \$(import -window $frame -format %k info:) -lt 1000 ]"
empty=$(colours)
# The tool bar's first button: under the menu bar, at the left.
xdotool mousemove --window "$frame" 12 30 click 1
wait_window "CHOOSE SUBJECT CARD"
key Return
wait_window "Quorvel" # "You must pick one to continue!"
key Return
wait_for "the refusal to close" window_gone "Quorvel"
windows_choose_subject
screenshot "$E2E_WORK/shuffling.png"
key Return
close_interpretations
window_gone "Interpretation" || fail "an eleventh interpretation"
program_running || fail "the program ended during the reading"
screenshot "$E2E_WORK/after-reading.png"
# Ten card faces uncovered in the window: many times the colours of the empty spread.
full=$(colours)
echo "colours in the main window: $empty empty, $full after the reading"
[ "$full" -gt $((empty * 4)) ] || fail "the spread shows no cards ($full colours, $empty empty)"

wait_for "the reading in the journal" bash -c "[ \$(wc -l <'$journal') -eq $((kept + 1)) ]"
tail -1 "$journal" | grep -q '"subject":"The Page of Cups"' || fail "the journal's last line: $(tail -1 "$journal")"

# File, Exit from the keyboard; the program ends by itself, with code 0.
key alt+f x # the menu's own loop takes the x from the queue once the menu is up
wait_for "the program to end" program_ended
wait "$PROGRAM_PID" || fail "exit code $?"
echo PASS
