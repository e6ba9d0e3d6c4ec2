# The spread window's File popup begins with its separator, and it shows: a line below the
# popup's top border, with room on either side, above the Exit item.
source "$(dirname "$0")/e2e-lib.sh"
start_xvfb
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"

# popup_top: "X Y" of the popup that shows (the program's untitled window named after it).
popup_top() {
  local id
  for id in $(xwininfo -root -tree | awk '/"quorvel": \("quorvel"/ {print $1}'); do
    xwininfo -id "$id" 2>/dev/null | grep -q IsViewable || continue
    xwininfo -id "$id" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {print x, $4}'
    return 0
  done
  return 1
}
click_at 18 12 # File, with the mouse: no item is highlighted
wait_for "the File popup" popup_top
read -r x y < <(popup_top)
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
