# Started without the splash, the program draws its window once: after the first drawing nothing
# more reaches the screen until it has been still for a second (no part of the frame, the tab
# strip as the keyboard settles say, drawn again), at scale 1 and at GDK_SCALE=2. The screen timer
# (XSETTLE) follows X Damage from the program's start.
source "$(dirname "$0")/e2e-lib.sh"
: "${XSETTLE:?the screen timer}"

start_xvfb
export XDG_CONFIG_HOME="$E2E_WORK/config" GSETTINGS_BACKEND=memory
mkdir -p "$XDG_CONFIG_HOME"
# The pointer away from the tool bar, whose tips would draw on their own.
xdotool mousemove 5 1019
for scale in 1 2; do
  export GDK_SCALE=$scale
  read -r first last _ _ pid paints _ < <("$XSETTLE" --detach --quiet 1000 --timeout 30000 -- \
    sh -c 'exec "$0" --nosplash >>"$1" 2>&1' "$QUORVEL" "$E2E_WORK/program.log")
  E2E_PIDS+=("$pid")
  echo "scale $scale: first drawing ${first} ms, last ${last} ms, whole-window paints ${paints}"
  [ "$first" != -1 ] || fail "nothing drawn at scale $scale"
  [ "$first" = "$last" ] || fail "at scale $scale drawn again at $last ms, after $first ms"
  [ "$paints" = 1 ] || fail "at scale $scale $paints whole-window paints"
  kill "$pid"
  wait_for "the program at scale $scale to end" bash -c "! kill -0 $pid"
done
echo PASS
