# Beside the Parts, used as a person would: a reading made by keyboard alone; Past readings shows
# a reading quorvel-cli made earlier card for card, searched by typing as it opens, and Escape
# gives the spread the keyboard back; the reading pane opened from the spread's shortcut menu
# and read back through the accessibility bus (the ten positions with their cards); a position
# chosen in it scrolls the spread and rings the card; Tab goes from the spread round the panes'
# controls and back;
# Copy reading puts the reading on the clipboard; Save reading as picture writes the bytes
# quorvel-cli writes for the same reading; zoomed out, fitted and back at actual size the spread
# shows the same pixels. OUT, if set, is the folder for the picture of the pane the README and
# the metainfo show.
source "$(dirname "$0")/e2e-lib.sh"
start_accessibility
start_xvfb
export XDG_DATA_HOME="$E2E_WORK/data"
# A reading of the terminal's, kept in the journal before the program starts.
"$QUORVEL_CLI" read --subject "Queen of Cups" --seed 1766088309 --question "Will it rain?" \
  --format json >"$E2E_WORK/cli-reading.json" || fail "quorvel-cli read"
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"
frame=$(window_id "Quorvel - \[Quorve1\]")

# The reading, by keyboard: Start, Do reading; a suit and a rank by Tab and Space; Enter on
# every box.
key alt+s
key d
wait_window "CHOOSE SUBJECT CARD"
key Tab space Return
wait_window "CHOOSE SUBJECT"
key Tab space Return
wait_window "Shuffling..."
key Return
close_interpretations
journal="$XDG_DATA_HOME/Quorvel/readings.jsonl"
wait_for "the journal" test -s "$journal"

# The spread's canvas on the screen, and a point of it with no card under it.
spread_now() {
  accessible spread quorvel >"$E2E_WORK/canvas"
  read -r cx cy cw ch <"$E2E_WORK/canvas"
  empty_x=$((cx + cw - 40))
  empty_y=$((cy + ch - 40))
}
E2E_TIMEOUT=60 wait_for "the spread canvas" accessible spread quorvel
spread_now
# shortcut N: the Nth item the spread's shortcut menu offers (greyed ones and separators are
# passed over), asked for with the Menu key.
shortcut() {
  click_at "$empty_x" "$empty_y" # the keyboard to the spread
  key Menu
  wait_for "the shortcut menu" accessible showing quorvel "Copy reading"
  local n
  for n in $(seq "$1"); do key Down; done
  key Return
  wait_for "the shortcut menu to close" bash -c "! /usr/bin/python3 '$E2E_DIR/accessible.py' showing quorvel 'Copy reading'"
}

# Past readings: the program's reading first, then the terminal's, shown card for card.
shortcut 4
wait_for "the past readings" accessible entries quorvel Readings
accessible entries quorvel Readings >"$E2E_WORK/readings"
[ "$(wc -l <"$E2E_WORK/readings")" = 2 ] || fail "past readings lists: $(cat "$E2E_WORK/readings")"
grep -q "Queen of Cups  Will it rain?" <(sed -n 2p "$E2E_WORK/readings") ||
  fail "the terminal's reading is not second: $(cat "$E2E_WORK/readings")"
# Opened by its command, the bar has the keyboard in its search: typed, the list keeps the match.
xdotool type --delay 20 "rain"
listed() { [ "$(accessible entries quorvel Readings | wc -l)" = "$1" ]; }
wait_for "the search to keep one reading" listed 1
accessible entries quorvel Readings | grep -q "Will it rain?" || fail "the search kept another"
key BackSpace BackSpace BackSpace BackSpace
wait_for "both readings again" listed 2
spread_has_keyboard() { [ "$(accessible focused quorvel)" = $'panel\tTarot spread' ]; }
spread_has_keyboard && fail "the spread kept the keyboard"
key Escape
wait_for "Escape to give the spread the keyboard" spread_has_keyboard
read -r rx ry _ rh _ < <(sed -n 2p "$E2E_WORK/readings")
click_at "$((rx + 40))" "$((ry + rh / 2))"
wait_for "its positions" accessible entries quorvel "Reading's positions"
accessible entries quorvel "Reading's positions" >"$E2E_WORK/recorded"
/usr/bin/python3 - "$E2E_WORK/cli-reading.json" "$E2E_WORK/recorded" <<'PY' || fail "past readings shows other cards: $(cut -c1-60 "$E2E_WORK/recorded")"
import json, sys
reading = json.load(open(sys.argv[1]))
entries = [line.split("\t", 1)[1] for line in open(sys.argv[2]).read().splitlines()]
cards = reading["cards"] if "cards" in reading else reading["positions"]
assert len(entries) == 10, entries
for n, (entry, card) in enumerate(zip(entries, cards), 1):
    name = card["card"] + (", reversed." if card["reversed"] else ".")
    assert entry.startswith(f"{n}. {name} "), (n, entry, name)
PY
spread_now # narrower beside the bar

# The pane: opened from the menu's last item, the ten positions read back with their cards.
shortcut 8 # Actual size is greyed at 100%: Show reading pane is the eighth
wait_for "the reading pane's entries" accessible entries quorvel Positions
accessible entries quorvel Positions >"$E2E_WORK/entries"
[ "$(wc -l <"$E2E_WORK/entries")" = 10 ] || fail "the pane lists: $(cat "$E2E_WORK/entries")"
/usr/bin/python3 "$E2E_DIR/reading_check.py" entries "$journal" "$E2E_WORK/entries" ||
  fail "the pane is not the journal's reading"

# Position 5 chosen with the mouse: its card comes to the subject card's place at home, ringed.
# The spread's canvas is narrower beside the pane. An entry's box is as wide as its text.
spread_now
read -r ex ey _ eh _ < <(sed -n 5p "$E2E_WORK/entries")
click_at "$((ex + 40))" "$((ey + eh / 2))"
ring_at() { # the ring's colour just outside the card's top-left corner at canvas (250, 100)
  [ "$(convert "$(screenshot_now)" -crop "1x1+$((cx + 246))+$((cy + 150))" -format '%[hex:p{0,0}]' info:)" = 0066CC ]
}
screenshot_now() { screenshot "$E2E_WORK/now.png"; echo "$E2E_WORK/now.png"; }
wait_for "the ring round position 5" ring_at
[ -z "${OUT:-}" ] || screenshot "$OUT/pane.png"

# Tab from the spread into the panes' controls, pane after pane, and round to the spread again,
# where its keys work again.
focused_is() { [ "$(accessible focused quorvel)" = "$1"$'\t'"$2" ]; }
click_at "$empty_x" "$empty_y"
wait_for "a click to give the spread the keyboard" spread_has_keyboard
key Tab
wait_for "Tab to take the keyboard into the question" focused_is text Question
xdotool type --delay 20 "Asked by Tab"
wait_for "the typing in the question" [ "$(accessible text quorvel Question)" = "Asked by Tab" ]
key shift+Tab
wait_for "Shift+Tab to give the spread the keyboard back" spread_has_keyboard
key shift+Tab
wait_for "Shift+Tab to go round to the last list" focused_is table "Reading's positions"
key Tab
wait_for "Tab past the last control to give the spread the keyboard" spread_has_keyboard
key Menu
wait_for "the spread's shortcut menu by its key" accessible showing quorvel "Copy reading"
key Escape
wait_for "the shortcut menu to close" bash -c "! /usr/bin/python3 '$E2E_DIR/accessible.py' showing quorvel 'Copy reading'"

# Copy reading: the clipboard holds the date, the subject and each position with its card.
shortcut 1
wait_for "the clipboard" /usr/bin/python3 "$E2E_DIR/clipboard.py"
/usr/bin/python3 "$E2E_DIR/clipboard.py" >"$E2E_WORK/copied"
/usr/bin/python3 "$E2E_DIR/reading_check.py" copied "$journal" "$E2E_WORK/copied" ||
  fail "the clipboard holds: $(head -c 300 "$E2E_WORK/copied")"

# Save reading as picture: the same bytes as quorvel-cli's picture of the latest reading.
shortcut 2
wait_window "Save reading as picture"
key ctrl+a
xdotool type --delay 5 "$E2E_WORK/saved.png"
key Return
wait_for "the saved picture" test -s "$E2E_WORK/saved.png"
"$QUORVEL_CLI" show latest --png "$E2E_WORK/cli.png" >"$E2E_WORK/cli.txt" ||
  fail "quorvel-cli show latest --png"
cmp "$E2E_WORK/saved.png" "$E2E_WORK/cli.png" || fail "the saved picture is not the CLI's"

# Zoom: Ctrl+minus, Ctrl+0, then Actual size from the menu: the spread as it was, to the pixel.
click_at "$empty_x" "$empty_y"
wait_for "the spread to settle" window_drawn "Quorvel - \[Quorve1\]"
canvas="$((cw - 20))x$((ch - 20))+$((cx + 10))+$((cy + 10))"
crop "$(screenshot_now)" "$canvas" "$E2E_WORK/before.png"
key ctrl+minus
key ctrl+0
# Zoom in, zoom out and fit come before it, all on offer now.
shortcut 8
same() { crop "$(screenshot_now)" "$canvas" "$E2E_WORK/after.png" && [ "$(differing_pixels "$E2E_WORK/before.png" "$E2E_WORK/after.png")" = 0 ]; }
wait_for "the spread back at actual size" same
program_running || fail "the program ended"
[ "$frame" = "$(window_id "Quorvel - \[Quorve1\]")" ] || fail "another main frame"
echo PASS
