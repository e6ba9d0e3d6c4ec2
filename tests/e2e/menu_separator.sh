# The spread window's File popup begins with its separator, and it shows: a line below the
# popup's top border, with room on either side, above the Exit item.
source "$(dirname "$0")/e2e-lib.sh"
start_xvfb
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"

click_at 18 12 # File, with the mouse: no item is highlighted
wait_for "the File popup" popup_at
read -r x y < <(popup_at)
screenshot "$E2E_WORK/popup.png"
# The popup's left margin, down from its top: the border, then the item's white until a line.
column=$(for row in $(seq 2 13); do
  convert "$E2E_WORK/popup.png" -crop "1x1+$((x + 6))+$((y + row))" +repage -colorspace Gray \
    -format '%[fx:int(255*p{0,0})] ' info:
done)
echo "rows below the border: $column"
awk -v rows="$column" 'BEGIN {
  n = split(rows, v, " ")
  for (i = 2; i < n; i++) if (v[i] < v[i - 1] - 8 && v[i] < v[i + 1] - 8) exit 0
  exit 1
}' || fail "no separator line at the top of the popup"
key Escape
program_running || fail "the program ended"
echo PASS
