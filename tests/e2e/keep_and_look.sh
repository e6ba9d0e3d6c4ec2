# After a whole reading: the card under the pointer tells its name in a tool tip (which follows
# the pointer straight to the next card), a double-click
# brings back that position's box, the journal holds the reading, and quorvel-cli shows the same
# ten cards again from it.
source "$(dirname "$0")/e2e-lib.sh"
start_accessibility
start_xvfb
export XDG_DATA_HOME="$E2E_WORK/data"
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"

click_at 22 45 # the tool bar's first button
choose_subject_and_shuffle
close_interpretations

# The journal: one line, the ten cards of the reading.
journal="$XDG_DATA_HOME/Quorvel/readings.jsonl"
wait_for "the journal" test -s "$journal"
[ "$(wc -l <"$journal")" = 1 ] || fail "the journal holds $(wc -l <"$journal") lines"
cards_of() { /usr/bin/python3 -c 'import json,sys; d=json.load(sys.stdin); print("\n".join(c["card"] + (", reversed." if c["reversed"] else ".") for c in d["cards" if "cards" in d else "positions"]))'; }
cards_of <"$journal" >"$E2E_WORK/journal-cards"
"$QUORVEL_CLI" show latest --format json >"$E2E_WORK/shown.json" 2>"$E2E_WORK/shown.err" ||
  fail "quorvel-cli show latest: $(cat "$E2E_WORK/shown.err")"
[ ! -s "$E2E_WORK/shown.err" ] || fail "quorvel-cli: $(cat "$E2E_WORK/shown.err")"
cards_of <"$E2E_WORK/shown.json" >"$E2E_WORK/shown-cards"
diff "$E2E_WORK/journal-cards" "$E2E_WORK/shown-cards" || fail "quorvel-cli shows other cards"
[ "$(wc -l <"$E2E_WORK/shown-cards")" = 10 ] || fail "not ten cards"

# Where position 10 shows: the view stands at its scroll target, as far as the range allows.
# A loaded machine can take a while to hand the canvas to the accessibility bus.
E2E_TIMEOUT=60 wait_for "the spread canvas" accessible spread quorvel
accessible spread quorvel >"$E2E_WORK/canvas"
read -r cx cy cw ch <"$E2E_WORK/canvas"
tenth=$(sed -n 10p "$E2E_WORK/journal-cards")
grep -qF "Position 10: $tenth" "$E2E_WORK/canvas" || fail "the description lacks position 10: $(cat "$E2E_WORK/canvas")"
sx=$((1200 < 2000 - cw ? 1200 : 2000 - cw))
sy=$((585 < 2000 - ch ? 585 : 2000 - ch))
x=$((cx + 1510 - sx))
y=$((cy + 785 - sy))

xdotool mousemove "$((x - 5))" "$((y - 5))" sleep 0.2 mousemove "$x" "$y"
wait_for "a tool tip over position 10" accessible tip quorvel
accessible tip quorvel >"$E2E_WORK/tip"
grep -qF "$tenth" "$E2E_WORK/tip" || fail "the tip reads $(cat "$E2E_WORK/tip"), not $tenth"
grep -qF "Position 10: This card represents what will come." "$E2E_WORK/tip" ||
  fail "the tip lacks the position: $(cat "$E2E_WORK/tip")"

xdotool click --repeat 2 --delay 60 1
wait_window "Interpretation"
accessible labels quorvel Interpretation >"$E2E_WORK/box"
grep -qF "This card represents what will come." "$E2E_WORK/box" || fail "the box again: $(cat "$E2E_WORK/box")"
grep -qF "$tenth" "$E2E_WORK/box" || fail "the box is not about $tenth"
key Return
wait_for "the box to close" window_gone "Interpretation"

# Straight on to position 9, just below: its tip comes where the pointer is, not where the tip
# of position 10 was.
tip_is_ninth() { accessible tip quorvel | grep -qF "Position 9:"; }
# tip_below DY: the tip shows just below the pointer's place at y + DY.
tip_below() {
  local top
  top=$(tip_top) && [ "$top" -gt "$((y + $1))" ] && [ "$top" -lt "$((y + $1 + 90))" ]
}
xdotool mousemove "$((x - 5))" "$((y - 5))" sleep 0.2 mousemove "$x" "$y"
wait_for "the tip of position 10 on the screen" tip_below 0
xdotool mousemove "$x" "$((y + 210))"
wait_for "the tip of position 9" tip_is_ninth
wait_for "the tip below the pointer, at position 9" tip_below 210
program_running || fail "the program ended"
echo PASS
