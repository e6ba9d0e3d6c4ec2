# Printing as a person does it: Ctrl+P opens the print dialog, Escape cancels it and nothing is
# printed; Ctrl+P again, GTK's "Print to File" with a PDF path typed in, Print. The file holds one
# page, and that page, taken at one printer pixel to one picture pixel, is exactly what the
# headless host paints for the spread at its logical coordinates; the paper around it is white.
source "$(dirname "$0")/e2e-lib.sh"
: "${SPREAD_MATCH:?the spread_match tool}"

PRINTER_DPI=300 # GTK's print context here: one printer pixel is 1/300 inch
output="$E2E_WORK/spread.pdf"
# Places in the print dialog, from its top-left corner (GTK 3.24, DejaVu fonts).
PRINT_TO_FILE_ROW="82 86"
FILE_BUTTON="136 295"
PRINT_BUTTON="575 486"

click_in() { # WINDOW "X Y"
  local x y
  read -r x y <<<"$2"
  xdotool mousemove --window "$1" "$x" "$y" click 1
}
chooser_opened() {
  window_shown "Select a filename" && return 0
  click_in "$(window_id Print)" "$FILE_BUTTON"
  return 1
}
pages_rendered() { # the page pictures, once the file is whole (its trailer written)
  rm -f "$E2E_WORK"/page-*.ppm
  tail -c 64 "$output" 2>/dev/null | grep -q '%%EOF' || return 1
  gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=ppmraw -r$PRINTER_DPI \
    -sOutputFile="$E2E_WORK/page-%d.ppm" "$output" && [ -s "$E2E_WORK/page-1.ppm" ]
}

start_xvfb
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"

key ctrl+p
wait_window "Print"
key Escape
wait_for "the print dialog to close" window_gone "Print"
program_running || fail "the program ended after cancelling"
ls "$E2E_WORK"/*.pdf "$E2E_WORK"/*.ps 2>/dev/null && fail "cancelling printed something"

key ctrl+p
wait_window "Print"
dialog=$(window_id Print)
click_in "$dialog" "$PRINT_TO_FILE_ROW"
wait_for "the output file's chooser" chooser_opened
xdotool windowfocus --sync "$(window_id "Select a filename")"
key ctrl+a
xdotool type --delay 20 "$output"
key Return
wait_for "the chooser to close" window_gone "Select a filename"
click_in "$dialog" "$PRINT_BUTTON"
wait_for "the print dialog to close" window_gone "Print"
wait_for "the printed file" pages_rendered
program_running || fail "the program ended after printing"

pages=("$E2E_WORK"/page-*.ppm)
[ ${#pages[@]} = 1 ] || fail "${#pages[@]} pages printed"
# What is printed lies within the spread's bounds.
read -r w h x y < <(convert "${pages[0]}" -trim -format '%w %h %X %Y\n' info: | tr -d +)
[ "$x" -ge 800 ] && [ "$y" -ge 685 ] && [ $((x + w)) -le 1570 ] && [ $((y + h)) -le 1517 ] ||
  fail "printed ${w}x${h} at ($x, $y), outside the spread's bounds"
# The page's top-left 2000 x 2000 printer pixels against the headless paint, unscrolled.
convert "${pages[0]}" -crop 2000x2000+0+0 +repage -strip +set comment "$E2E_WORK/page.ppm"
"$SPREAD_MATCH" "$E2E_WORK/page.ppm" 2000x2000+0+0 subject 0 0 0 0 >"$E2E_WORK/page.match" ||
  fail "the page: $(cat "$E2E_WORK/page.match")"
grep -q "at scroll (0, 0)" "$E2E_WORK/page.match" || fail "the page is shifted: $(cat "$E2E_WORK/page.match")"
echo "page: $(cat "$E2E_WORK/page.match")"
echo PASS
