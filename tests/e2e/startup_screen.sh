# Right after start-up, with the splash gone and the blank slots at the home position, the spread
# window's whole client area is, pixel for pixel, what the headless host paints for the same
# state in a client area of the same size: at scroll position (750, 900), or as near to it as
# a larger client area allows (2000 minus the client's size). At E2E_SCALE=N (GDK_SCALE) it is
# the same paint made in one piece with each pixel an N x N square: no seam where the window's
# picture is handed to the toolkit in blocks.
source "$(dirname "$0")/e2e-lib.sh"
: "${SPREAD_MATCH:?the spread_match tool}"
scale=${E2E_SCALE:-1}
[ "$scale" = 1 ] || export GDK_SCALE=$scale
SPLASH_SIZE=$((520 * scale))x$((317 * scale))

start_xvfb
start_program
wait_window "Quorvel - \[Quorve1\]"
wait_for "the splash to close" splash_gone
wait_for "the spread window to be drawn" window_drawn "Quorvel - \[Quorve1\]"

# The client area: the canvas is drawn by GTK inside the frame's one X window, so it is found on
# the screen as the white area around a point where no card lies at the home position (to the
# right of the spread), bounded by the frame's grey bars and the scroll bars.
screenshot "$E2E_WORK/start.png"
convert "$E2E_WORK/start.png" -strip "$E2E_WORK/start.ppm"
read -r screen_w screen_h < <(identify -format '%w %h\n' "$E2E_WORK/start.png")
probe_x=$((screen_w - 100))
read -r top bottom < <(white_run "$E2E_WORK/start.png" "1x${screen_h}+${probe_x}+0" 500) ||
  fail "no white canvas at x=$probe_x"
# Along its last row, and at scale 2 (where cards reach that row) along the row of spread
# y = 985 at home, between the top card and the side ones; the widest run is the client area.
left=$screen_w right=0
for row in $((bottom - 2)) $((top + 85 * scale)); do
  read -r l r < <(white_run "$E2E_WORK/start.png" "${screen_w}x1+0+$row" "$probe_x") ||
    fail "no white canvas at y=$row"
  left=$((l < left ? l : left)) right=$((r > right ? r : right))
done
# A window lies on whole logical pixels: the toolkit's padding beside it may not.
left=$(((left + scale - 1) / scale * scale)) top=$(((top + scale - 1) / scale * scale))
canvas="$((right - left + 1))x$((bottom - top + 1))+$left+$top"
echo "canvas: $canvas"

client_w=$(((right - left + 1) / scale))
client_h=$(((bottom - top + 1) / scale))
home_x=$((client_w < 1250 ? 750 : 2000 - client_w))
home_y=$((client_h < 1100 ? 900 : 2000 - client_h))
"$SPREAD_MATCH" --scale "$scale" "$E2E_WORK/start.ppm" "$canvas" subject 0 0 "$home_x" "$home_y" \
  >"$E2E_WORK/start.match" || fail "the spread window: $(cat "$E2E_WORK/start.match")"
grep -qF "at scroll ($home_x, $home_y)" "$E2E_WORK/start.match" ||
  fail "the client area is not where it was found: $(cat "$E2E_WORK/start.match")"
echo "start: $(cat "$E2E_WORK/start.match")"
echo PASS
