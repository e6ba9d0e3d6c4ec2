# The Windows build under wine frees the pictures of a dialog's picture controls with the dialog:
# the About box opened and closed again and again leaves the program's count of GDI objects (as
# wine's GDI trace tells it) where it was after the first time.
source "$(dirname "$0")/e2e-lib.sh"
export WINEDEBUG=+gdi WINEDLLOVERRIDES="mscoree,mshtml="
E2E_TIMEOUT=60 # wine starts its own services on the first run of a prefix
start_xvfb
exe=$QUORVEL
QUORVEL=$WINE # start_program runs "$QUORVEL" with its arguments
start_program "$exe" --nosplash
wait_window "Quorvel - \[Quorve1\]"
E2E_TIMEOUT=20

# The live objects after the last one made or freed, in the thread that makes the most (the
# program's own, beside wine's services writing to the same log).
objects() {
  awk '/trace:gdi:(alloc|free)_gdi_handle/ {
         split($0, f, ":"); n[f[1]]++; split($NF, c, "/"); last[f[1]] = c[1]
       }
       END { for (t in n) if (n[t] > most) { most = n[t]; count = last[t] } print count }' \
    "$E2E_WORK/program.log"
}
# Settled: the same count a moment apart, once the box and the repaint behind it are done.
settled() {
  local before
  before=$(objects)
  sleep 0.3
  [ -n "$before" ] && [ "$(objects)" = "$before" ]
}
about_once() {
  key alt+h a
  wait_window "About Quorvel"
  key Return
  wait_for "the About box to close" window_gone "About Quorvel"
  wait_for "the GDI objects to settle" settled
}
about_once
first=$(objects)
for _ in 1 2 3 4; do about_once; done
last=$(objects)
echo "GDI objects after the first About box: $first, after the fifth: $last"
[ -n "$first" ] || fail "no GDI trace from wine"
[ "$last" -le "$first" ] || fail "each About box leaves GDI objects behind ($first, then $last)"

key alt+f x
wait_for "the program to end" program_ended
wait "$PROGRAM_PID" || fail "exit code $?"
echo PASS
