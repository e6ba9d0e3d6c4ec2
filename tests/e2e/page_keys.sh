# Page Down scrolls the spread by one page, as ten presses of Down do (a line is a tenth of a
# page), and Page Up back from the end as ten of Up: the page keys are the spread's alone, and
# GTK's scrolled window does not page it a second time. Its animations are off, so that its own
# page would land whole rather than part of the way, as it does at random with them on.
source "$(dirname "$0")/e2e-lib.sh"
start_xvfb
start_window_manager
mkdir -p "$E2E_WORK/config/gtk-3.0"
printf '[Settings]\ngtk-enable-animations=0\n' >"$E2E_WORK/config/gtk-3.0/settings.ini"
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"
spread=1212x880+0+100 # the spread's canvas and its vertical bar, below the tabs

# after OUT KEY...: the keys, then the spread in OUT once two looks at it agree.
after() {
  local out=$1 previous
  shift
  key "$@"
  screenshot "$E2E_WORK/screen.png"
  crop "$E2E_WORK/screen.png" "$spread" "$out"
  previous=$E2E_WORK/previous.png
  until [ -f "$previous" ] && [ "$(differing_pixels "$previous" "$out")" = 0 ]; do
    cp "$out" "$previous"
    sleep 0.2
    screenshot "$E2E_WORK/screen.png"
    crop "$E2E_WORK/screen.png" "$spread" "$out"
  done
  rm -f "$previous"
}
ten=(1 2 3 4 5 6 7 8 9 10)
after "$E2E_WORK/top.png" Home
after "$E2E_WORK/lines.png" "${ten[@]/*/Down}"
after "$E2E_WORK/top.png" Home
after "$E2E_WORK/page.png" Page_Down
[ "$(differing_pixels "$E2E_WORK/top.png" "$E2E_WORK/page.png")" != 0 ] ||
  fail "Page Down did not scroll the spread"
[ "$(differing_pixels "$E2E_WORK/lines.png" "$E2E_WORK/page.png")" = 0 ] ||
  fail "Page Down did not scroll as ten lines do"
after "$E2E_WORK/end.png" End
after "$E2E_WORK/lines.png" "${ten[@]/*/Up}"
after "$E2E_WORK/end.png" End
after "$E2E_WORK/page.png" Page_Up
[ "$(differing_pixels "$E2E_WORK/lines.png" "$E2E_WORK/page.png")" = 0 ] ||
  fail "Page Up did not scroll as ten lines do"
program_running || fail "the program ended"
echo PASS
