# Every dialog of a reading and the About box stay readable in a light and a dark theme: in each,
# the text of the statics, the labels of the radio buttons and the OK button's text contrast with
# the ground behind them at 4.5:1 or better, measured on the screen. The statics' ground stays the
# framework's fixed grey.
source "$(dirname "$0")/e2e-lib.sh"

READABLE=4.5
GREY="192,192,192"

# A dialog's places in its template's dialog units "X Y W H", turned into pixels by the dialog's
# own scale (its size on screen over its size in units).
# measure LABEL PICTURE UNITS_W UNITS_H "X Y W H" [GROUND]: true when the ink that contrasts most
# with the region's commonest colour (its ground) does so at READABLE; GROUND, when given, is that
# colour.
measure() {
  local label=$1 picture=$2 unitsW=$3 unitsH=$4 ground=${6:-}
  local x y w h size
  read -r x y w h <<<"$5"
  size=$(identify -format "%w %h" "$picture")
  local geometry
  geometry=$(awk -v s="$size" -v uw="$unitsW" -v uh="$unitsH" -v x="$x" -v y="$y" -v w="$w" \
    -v h="$h" 'BEGIN { split(s, p, " "); fx = p[1] / uw; fy = p[2] / uh;
      printf "%dx%d+%d+%d", w * fx, h * fy, x * fx, y * fy }')
  convert "$picture" -crop "$geometry" +repage -format %c histogram:info:- |
    awk -v want="$READABLE" -v ground="$ground" -v label="$label" '
      function lin(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
      function lum(r, g, b) { return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b) }
      {
        count = $1 + 0
        split($2, m, /[(),]/) # "(R,G,B)"
        n++; cnt[n] = count; rgb[n] = m[2] "," m[3] "," m[4]; L[n] = lum(m[2], m[3], m[4])
        if (count > most) { most = count; g = n }
      }
      END {
        best = 1
        for (i = 1; i <= n; i++) {
          if (cnt[i] < 2) continue # a stray pixel is not text
          hi = L[i] > L[g] ? L[i] : L[g]; lo = L[i] > L[g] ? L[g] : L[i]
          ratio = (hi + 0.05) / (lo + 0.05)
          if (ratio > best) { best = ratio; ink = rgb[i] }
        }
        printf "%s: ground %s, ink %s, contrast %.2f:1\n", label, rgb[g], ink, best
        if (ground != "" && rgb[g] != ground) { print "  the ground is not " ground; exit 1 }
        if (best < want) { print "  below " want ":1"; exit 1 }
      }'
}

# readable TITLE LABEL UNITS_W UNITS_H "X Y W H" [GROUND]: measure on the dialog as it shows now,
# again until it passes or the time is up: a slow machine draws a dialog's parts one by one.
readable() {
  local title=$1 deadline=$((SECONDS + E2E_TIMEOUT))
  shift
  until import -window "$(window_id "$title")" "$E2E_WORK/dialog.png" 2>/dev/null &&
    measure "$1" "$E2E_WORK/dialog.png" "${@:2}"; do
    [ $SECONDS -lt $deadline ] || fail "$1 is not readable"
    sleep 0.2
  done
}

start_xvfb
for theme in Adwaita Adwaita:dark; do
  export GTK_THEME=$theme
  start_program --nosplash
  wait_window "Quorvel - \[Quorve1\]"

  key alt+h
  key a
  wait_window "About Quorvel"
  readable "About Quorvel" "$theme About text" 212 118 "105 47 99 8" "$GREY"
  readable "About Quorvel" "$theme About OK" 212 118 "176 6 24 8"
  key Return
  wait_for "the About box to close" window_gone "About Quorvel"

  click_at 22 45 # the tool bar's first button
  wait_window "CHOOSE SUBJECT CARD"
  readable "CHOOSE SUBJECT CARD" "$theme suit text" 374 143 "199 26 108 21" "$GREY"
  readable "CHOOSE SUBJECT CARD" "$theme suit radio" 374 143 "146 26 37 10" "$GREY"
  readable "CHOOSE SUBJECT CARD" "$theme suit OK" 374 143 "321 10 42 8"
  xdotool mousemove --window "$(window_id "CHOOSE SUBJECT CARD")" 247 48 click 1 # cups
  key Return
  wait_window "CHOOSE SUBJECT"
  readable "CHOOSE SUBJECT" "$theme court text" 266 95 "87 10 91 8" "$GREY"
  readable "CHOOSE SUBJECT" "$theme court radio" 266 95 "33 9 21 10" "$GREY"
  readable "CHOOSE SUBJECT" "$theme court OK" 266 95 "204 9 42 8"
  xdotool mousemove --window "$(window_id "CHOOSE SUBJECT")" 48 22 click 1 # Page
  key Return
  wait_window "Shuffling..."
  readable "Shuffling..." "$theme shuffle text" 125 65 "7 24 111 16" "$GREY"
  key Return
  wait_window "Interpretation"
  readable "Interpretation" "$theme interpretation text" 322 89 "7 38 308 43" "$GREY"
  readable "Interpretation" "$theme interpretation OK" 322 89 "269 10 42 8"

  kill "$PROGRAM_PID"
  wait "$PROGRAM_PID" 2>/dev/null || true
done
echo PASS
