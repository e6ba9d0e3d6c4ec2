# The installed program's main window as a desktop sees it: an icon at every size of the icon
# theme (the embedded ones and those installed beside the program) and the window class that its
# desktop entry names, so docks match the two. QUORVEL is the installed executable,
# DESKTOP_ENTRY its desktop entry, ICON_SIZES the sizes installed.
source "$(dirname "$0")/e2e-lib.sh"
start_xvfb
start_program --nosplash
title="Quorvel - \[Quorve1\]"
wait_window "$title"
frame=$(window_id "$title")

sizes=$(xprop -id "$frame" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' |
  sed 's/Icon (\([0-9]*\) x .*/\1/' | sort -n | tr '\n' ' ')
for size in $ICON_SIZES; do
  [[ " $sizes" == *" $size "* ]] || fail "the window has no ${size}x${size} icon (it has: $sizes)"
done

class=$(xprop -id "$frame" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
wanted=$(sed -n 's/^StartupWMClass=//p' "$DESKTOP_ENTRY")
[ -n "$class" ] && [ "$class" = "$wanted" ] ||
  fail "the window's class is \"$class\", the desktop entry names \"$wanted\""
echo PASS
