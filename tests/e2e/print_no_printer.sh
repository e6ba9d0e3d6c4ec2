# Printing from the command line where there is no printer: the program says so in a message box,
# and once that is answered it ends with code 1, as the print did not happen.
source "$(dirname "$0")/e2e-lib.sh"
if command -v lpstat >/dev/null && lpstat -a 2>/dev/null | grep -q .; then
  echo "SKIP: this machine has a printer"
  exit 77
fi

file="$E2E_WORK/reading.dat"
printf 'x' >"$file"
start_xvfb
start_program -p "$file"
wait_window "Quorvel"
program_running || fail "the program ended before its message was answered"
xdotool windowfocus --sync "$(window_id Quorvel)"
key Return
wait_for "the program to end" program_ended
code=0
wait "$PROGRAM_PID" || code=$?
[ "$code" = 1 ] || fail "the program ended with code $code, not 1"
echo PASS
