# The Windows build's main frame under wine and a window manager: the tool bar on the button
# face with GO greyed when it can't be used, the status bar's indicators at the right edge at
# every size, the title as the spread windows come and go, are restored and maximised again, and
# a maximised spread window closed from its own system menu and its button in the menu bar, the
# program running on.
source "$(dirname "$0")/e2e-lib.sh"
start_windows_program
E2E_TIMEOUT=20

# The splash, owned by the frame, stays over it while it is up, however the window manager
# stacked the frame when it came.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'; }
# The splash's own window, not the window manager's frames of its size around it.
managed_splash() {
  local id
  for id in $(xdotool search --onlyvisible --name '^$' 2>/dev/null); do
    [ "$(xdotool getwindowgeometry "$id" | awk '/Geometry/ {print $2}')" = "$SPLASH_SIZE" ] &&
      stacking | grep -qw "$(printf '0x%x' "$id")" && echo "$id" && return 0
  done
  return 1
}
splash=$(managed_splash) || fail "no splash"
over_frame() {
  stacking |
    awk -v s="$(printf '0x%x' "$splash")" -v f="$(printf '0x%x' "$FRAME")" '
      { for (i = 1; i <= NF; i++) { if ($i == s) at = i; if ($i == f) under = i } }
      END { exit !(at > under && under > 0) }'
}
wait_for "the splash over the frame" over_frame
for _ in $(seq 15); do # a second and a half of watching
  splash_gone || over_frame || fail "the splash went under the frame"
  sleep 0.1
done
wait_for "the splash to close" splash_gone
xdotool windowactivate --sync "$FRAME"
xdotool mousemove 640 1000 # off the tool bar

title_is() { wait_window "$1"; }
size() { xdotool getwindowgeometry "$FRAME" | awk '/Geometry/ {print $2}'; }
shot() { import -window "$FRAME" "$E2E_WORK/$1.png" && echo "$E2E_WORK/$1.png"; }

# The x of every pane border (or grip line) across the status bar, 10 px above the frame's
# bottom, past the first pane's text.
status_marks() {
  local w h
  w=$(identify -format %w "$1")
  h=$(identify -format %h "$1")
  convert "$1" -crop "${w}x1+60+$((h - 10))" +repage -colorspace Gray txt: |
    awk -F'[,:() ]+' 'NR > 1 && $5 < 200 {print $1 + 60}'
}
# The indicators sit at the right edge: every mark within 150 px of it.
panes_at_right() {
  local image w x marks
  image=$(shot "$1")
  w=$(identify -format %w "$image")
  marks=$(status_marks "$image")
  echo "$1: status bar marks at" $marks "in a window $w wide"
  [ -n "$marks" ] || return 1
  for x in $marks; do [ "$x" -ge $((w - 150)) ] || return 1; done
}
panes_placed() { wait_for "the status bar's panes at the right edge ($1)" panes_at_right "$1"; }
# GO greyed: a grey shape on the face (its picture's silver ground masked out, as the About
# button's is), not a square.
go_greyed() {
  local image face go="22x22+1+20"
  image=$(shot empty)
  face=$(convert "$image" -format "%[pixel:p{640,30}]" info:)
  [ "$(convert "$image" -format "%[pixel:p{4,25}] %[pixel:p{27,25}]" info:)" = "$face $face" ] &&
    [ "$(convert "$image" -crop "$go" +repage -format %k info:)" -ge 3 ] &&
    [ "$(colourfulness "$image" "$go")" = 0 ]
}

# The band behind the buttons is the button face, as the status bar's.
image=$(shot started)
band=$(convert "$image" -format "%[pixel:p{640,30}]" info:)
face=$(convert "$image" -format "%[pixel:p{640,$(($(identify -format %h "$image") - 8))}]" info:)
[ "$band" = "$face" ] || fail "the tool bar's band is $band, the status bar's face $face"
panes_placed maximised
# Restored by the window manager (a double click on its title bar), then smaller, then
# maximised again: the panes follow each size and nothing of them stays behind.
xdotool mousemove 640 8 click --repeat 2 --delay 80 1
wait_for "the frame restored" bash -c "[ \"\$(xdotool getwindowgeometry $FRAME | awk '/Geometry/ {print \$2}')\" != 1280x1005 ]"
panes_placed restored
xdotool windowsize "$FRAME" 700 500
wait_for "the frame at 700 x 500" bash -c "xdotool getwindowgeometry $FRAME | grep -q 700x500"
panes_placed small
xdotool mousemove --window "$FRAME" 300 -10 click --repeat 2 --delay 80 1
wait_for "the frame maximised again" bash -c "xdotool getwindowgeometry $FRAME | grep -q 1280x"
panes_placed maximised-again
xdotool mousemove 640 1000

# The title after each switch: the child's name once, in brackets.
key ctrl+n
title_is "Quorvel - \[Quorve2\]"
key ctrl+F6
title_is "Quorvel - \[Quorve1\]"
key ctrl+F4
title_is "Quorvel - \[Quorve2\]"

# Close from the maximised child's system menu (its icon at the left of the menu bar).
key ctrl+n
title_is "Quorvel - \[Quorve3\]"
xdotool mousemove --window "$FRAME" 8 9 click 1
key c # the menu's own loop takes the key from the queue once the menu is up
title_is "Quorvel - \[Quorve2\]"
program_running || fail "the program ended at the child's Close"
# Close from the child's button at the right of the menu bar.
key ctrl+n
title_is "Quorvel - \[Quorve4\]"
xdotool mousemove --window "$FRAME" $(($(size | cut -dx -f1) - 9)) 9 click 1
title_is "Quorvel - \[Quorve2\]"
program_running || fail "the program ended at the child's close button"
# Restored from its button in the menu bar, the child's name shows without brackets; the MDI
# area maximises it again as the maximised window over it closes, and the brackets come back.
xdotool mousemove --window "$FRAME" $(($(size | cut -dx -f1) - 24)) 9 click 1
title_is "Quorvel - Quorve2"
key ctrl+n
title_is "Quorvel - \[Quorve5\]"
key ctrl+F4
title_is "Quorvel - \[Quorve2\]"

# No spread window: GO can't be used and is drawn greyed.
key ctrl+F4
title_is "Quorvel"
xdotool mousemove 640 1000
wait_for "GO greyed" go_greyed

key alt+f x
wait_for "the program to end" program_ended
wait "$PROGRAM_PID" || fail "exit code $?"
echo PASS
