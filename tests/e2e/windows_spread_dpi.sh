# The Windows build under wine on a screen of E2E_DPI dots an inch: once the subject is chosen,
# the spread window behind the shuffle box is, pixel for pixel, what the headless host paints on
# a screen of that density (at 192 the cards come from their twice-size pictures), in a prefix
# of the test's own that shares the suite's files and says that DPI.
source "$(dirname "$0")/e2e-lib.sh"
: "${SPREAD_MATCH:?the spread_match tool}" "${WINEPREFIX:?the wine prefix of the suite}"
dpi=${E2E_DPI:-192}
density=$((dpi / 96))

own="$E2E_WORK/wine"
cp -al "$WINEPREFIX" "$own"
for registry in "$own"/*.reg; do cp --remove-destination "$WINEPREFIX/${registry##*/}" "$registry"; done
export WINEPREFIX=$own
wineserver=$(dirname "$WINE")/wineserver
# The prefix's server and its programs end with the test, which keeps its exit status.
trap 'status=$?; set +e; "$wineserver" -k 2>/dev/null; (exit $status); e2e_cleanup' EXIT
WINEDEBUG=-all "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" \
  /f >/dev/null 2>&1 || fail "the DPI could not be set"
# Its server goes, writing the registry out: the program's starts anew under the test's display.
"$wineserver" -w

start_windows_program --nosplash
E2E_TIMEOUT=30

# Start > Do reading..., then the Page of Cups. The keys go once the frame has the keyboard, and
# again a while later where wine let them pass before it took them.
next_press=0
open_reading() {
  window_shown "CHOOSE SUBJECT CARD" && return 0
  if [ "$(xdotool getactivewindow 2>/dev/null)" != "$FRAME" ]; then
    xdotool windowactivate "$FRAME"
  elif [ $SECONDS -ge $next_press ]; then
    key alt+s Return
    next_press=$((SECONDS + 4))
  fi
  return 1
}
wait_for "Start > Do reading" open_reading
wait_window "CHOOSE SUBJECT CARD"
windows_choose_subject
shuffle=$(window_id "Shuffling...")
# The box and the window manager's frame around it are left out.
mask=$(xdotool getwindowgeometry "$shuffle" | awk '
  /Position/ {split($2, p, ","); x = p[1]; y = p[2]}
  /Geometry/ {split($2, g, "x")}
  END {print g[1] + 80 "x" g[2] + 120 "+" x - 40 "+" y - 80}')

# The spread's canvas on the screen now: the white run through a point right of the cards at the
# home position, down to the scroll bar and across to the frame's edges, along its last row and
# along the row of spread y = 985 (between the top card and the side ones, where at 192 DPI the
# bottom card reaches the last row); and the scroll position of the home position in a client
# area of its size.
find_canvas() { # IMAGE
  local screen_w screen_h probe_x top bottom left right row l r client_w client_h
  read -r screen_w screen_h < <(identify -format '%w %h\n' "$1")
  probe_x=$((screen_w - 100))
  read -r top bottom < <(white_run "$1" "1x${screen_h}+${probe_x}+0" 500) || return 1
  left=$screen_w right=0
  for row in $((bottom - 2)) $((top + 85 * density)); do
    read -r l r < <(white_run "$1" "${screen_w}x1+0+$row" "$probe_x") || return 1
    left=$((l < left ? l : left)) right=$((r > right ? r : right))
  done
  canvas="$((right - left + 1))x$((bottom - top + 1))+$left+$top"
  client_w=$(((right - left + 1) / density)) client_h=$(((bottom - top + 1) / density))
  home_x=$((client_w < 1250 ? 750 : 2000 - client_w))
  home_y=$((client_h < 1100 ? 900 : 2000 - client_h))
}
matches() {
  screenshot "$E2E_WORK/shuffle.png"
  if ! find_canvas "$E2E_WORK/shuffle.png"; then
    echo "no white canvas" >"$E2E_WORK/shuffle.match"
    return 1
  fi
  convert "$E2E_WORK/shuffle.png" -strip "$E2E_WORK/shuffle.ppm"
  WINEDEBUG=-all "$WINE" "$SPREAD_MATCH" --density "$density" "Z:$E2E_WORK/shuffle.ppm" "$canvas" \
    shuffle 0 3 "$home_x" "$home_y" "$mask" 2>/dev/null | tr -d '\r' >"$E2E_WORK/shuffle.match"
  grep -q "^match" "$E2E_WORK/shuffle.match"
}
deadline=$((SECONDS + E2E_TIMEOUT))
until matches; do
  [ $SECONDS -lt $deadline ] || fail "the spread at $dpi DPI: $(cat "$E2E_WORK/shuffle.match")"
  sleep 0.5
done
echo "canvas $canvas at $dpi DPI: $(cat "$E2E_WORK/shuffle.match")"

# The rest of the reading is the other tests' (at 96 DPI); the program ends with the prefix's
# server.
echo PASS
