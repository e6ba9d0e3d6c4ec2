# The Windows build under wine and a window manager, beside the Parts: after a whole reading the
# shortcut menu opens the reading pane, whose list shows the journal's ten positions with their
# cards (read back from the standard controls by the window-texts tool); the keyboard reaches
# the pane from the spread, types a question and chooses a position; Copy reading puts the
# reading on the clipboard, Save reading as picture writes a PNG, Ctrl with the wheel zooms and
# Actual size gives the spread back to the pixel; the pane's Close button closes it and the
# profile keeps it closed. OUT, if set, is the folder for a picture of the pane.
source "$(dirname "$0")/e2e-lib.sh"
start_windows_program
wait_for "the splash to close" splash_gone
E2E_TIMEOUT=20
xdotool windowactivate --sync "$FRAME"

# The prefix is shared with the other tests: the journal's lines are counted before and after.
roaming=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Roaming | head -1)
journal="$roaming/Quorvel/readings.jsonl"
lines() { if [ -f "$journal" ]; then wc -l <"$journal"; else echo 0; fi; }
kept=$(lines)

key alt+s d
wait_window "CHOOSE SUBJECT CARD"
windows_choose_subject
key Return
close_interpretations
wait_for "the reading in the journal" bash -c "[ \$(wc -l <'$journal') -eq $((kept + 1)) ]"

texts() { "$WINE" "$WINDOW_TEXTS" "Quorvel - " | tr -d '\r'; }
# shows GREP-ARGS...: whether the texts hold such a line (read whole: grep -q would cut the pipe).
shows() { texts >"$E2E_WORK/texts" && grep -q "$@" "$E2E_WORK/texts"; }
pane_lists() { [ "$(texts | grep -c '^list')" = 10 ]; }
pane_closed() { ! shows '^list'; }
# The shortcut menu: a window of the program's without a title while it is up.
menu_up() {
  local w
  for w in $(xdotool search --onlyvisible --class quorvel.exe 2>/dev/null); do
    [ -n "$(xdotool getwindowname "$w" 2>/dev/null)" ] || return 0
  done
  return 1
}
menu_gone() { ! menu_up; }
# shortcut KEYS...: the spread's shortcut menu at a point with no card, then KEYS in it. A
# greyed item is a stop for the keys too, as in every Windows menu.
# The frame's point over the spread's bottom-left corner, where no card lies.
spread_x=20
spread_y=$(($(xdotool getwindowgeometry "$FRAME" | awk '/Geometry/ {split($2, s, "x"); print s[2]}') - 90))
shortcut() {
  xdotool mousemove --window "$FRAME" "$spread_x" "$spread_y" click 3
  wait_for "the shortcut menu" menu_up
  key "$@"
  wait_for "the shortcut menu to close" menu_gone
}

# The menu's last item opens the pane (which shows by itself where a run before left it open).
shortcut Up Return
wait_for "the reading pane's ten entries" pane_lists
texts | grep '^list' >"$E2E_WORK/entries"
/usr/bin/python3 "$E2E_DIR/reading_check.py" entries "$journal" "$E2E_WORK/entries" ||
  fail "the pane is not the journal's reading: $(cat "$E2E_WORK/entries")"

# By keyboard: Tab from the spread to the Question line, a question typed (Ctrl+A and the
# letters go to it, not to the frame's accelerators), Tab to the list, the fifth position
# chosen and Enter; its whole entry shows below the list.
xdotool mousemove --window "$FRAME" "$spread_x" "$spread_y" click 1
key Tab
xdotool type --delay 20 "Will it rain"
key ctrl+a
xdotool type --delay 20 "Where next?"
typed() { shows -x 'edit	Where next?'; }
wait_for "the question typed" typed
key Tab Home Down Down Down Down Return
chosen() { shows '^edit	5\. '; }
wait_for "the fifth position's entry in full" chosen
[ "$(texts | grep '^edit	5\. ' | cut -f2)" = "$(sed -n 5p "$E2E_WORK/entries" | cut -f2)" ] ||
  fail "the entry shown is not the fifth: $(texts | grep '^edit')"
[ -z "${OUT:-}" ] || screenshot "$OUT/windows-pane.png"
key Escape # the keyboard back to the spread

# Copy reading: the clipboard holds the date, the subject and each position with its card.
shortcut Down Return
wait_for "the clipboard" /usr/bin/python3 "$E2E_DIR/clipboard.py"
/usr/bin/python3 "$E2E_DIR/clipboard.py" >"$E2E_WORK/copied"
/usr/bin/python3 "$E2E_DIR/reading_check.py" copied "$journal" "$E2E_WORK/copied" ||
  fail "the clipboard holds: $(head -c 300 "$E2E_WORK/copied")"

# Save reading as picture: a PNG of the ten cards, named the Windows way.
shortcut Down Down Return
wait_window "Save reading as picture"
key ctrl+a
saved="$E2E_WORK/saved.png"
xdotool type --delay 5 "Z:${saved//\//\\}"
key Return
wait_for "the saved picture" test -s "$saved"
read -r format colours < <(identify -format '%m %k\n' "$saved")
[ "$format" = PNG ] && [ "$colours" -gt 1000 ] || fail "the saved picture: $format, $colours colours"

# Ctrl with the wheel zooms out; Actual size (the menu's eighth stop) gives the pixels back.
canvas() { import -window "$FRAME" -crop 400x300+20+100 +repage "$E2E_WORK/$1.png"; }
canvas before
xdotool mousemove --window "$FRAME" "$spread_x" "$spread_y" keydown ctrl click 5 keyup ctrl
zoomed() { canvas now && [ "$(differing_pixels "$E2E_WORK/before.png" "$E2E_WORK/now.png")" != 0 ]; }
wait_for "the spread zoomed out" zoomed
shortcut Down Down Down Down Down Down Down Down Return
same() { canvas now && [ "$(differing_pixels "$E2E_WORK/before.png" "$E2E_WORK/now.png")" = 0 ]; }
wait_for "the spread back at actual size" same

# The pane's Close button: the pane goes, and the profile keeps it closed.
read -r x y w h < <(texts | awk -F'\t' '$1 == "button" && $3 == "Close" {print $2}')
xdotool mousemove "$((x + w / 2))" "$((y + h / 2))" click 1
wait_for "the pane to close" pane_closed
program_running || fail "the program ended"

key alt+f x
wait_for "the program to end" program_ended
wait "$PROGRAM_PID" || fail "exit code $?"
# The profile is written as the program ends.
sed -n '/^\[ReadingPane\]/,/^\[/p' "$roaming/Quorvel/Quorvel.ini" | tr -d '\r' | grep -x "Shown=0" >/dev/null ||
  fail "the profile keeps the pane shown: $(tr -d '\r' <"$roaming/Quorvel/Quorvel.ini")"
echo PASS
