# Command lines a hostile user might type, as a table: each ends as it should, with its exit code,
# at once (a FIFO or a device never blocks), and with nothing on stderr but the one line a
# mistaken option earns. Message boxes stay within the screen and close with Enter.
source "$(dirname "$0")/e2e-lib.sh"

dir="$E2E_WORK/files"
mkdir -p "$dir/a folder"
: >"$dir/empty.txt"
printf 'x' >"$dir/locked.txt"
chmod 000 "$dir/locked.txt"
mkfifo "$dir/pipe"
odd_name=$(printf '%s/\xff\xfe.txt' "$dir")
printf 'x' >"$odd_name"
long_option="--$(head -c 100000 /dev/zero | tr '\0' o)"
long_path="$dir/$(head -c 100000 /dev/zero | tr '\0' n)"
# Shown with a replacement character for each byte. X's older title property can't hold that
# character, and xdotool, which reads that one, doesn't see the window: xwininfo reads the UTF-8 one.
odd_title=$(printf 'Quorvel - [\xef\xbf\xbd\xef\xbf\xbd.txt]')
odd_window_shown() { xwininfo -root -tree | grep -qF "\"$odd_title\": ("; }
expect_odd_title() { wait_for "window \"$odd_title\"" odd_window_shown; }

# expect_box: a "Quorvel" message box no larger than the screen; Enter closes it.
expect_box() {
  wait_window "Quorvel"
  local size
  size=$(xdotool getwindowgeometry "$(window_id Quorvel)" | awk '/Geometry/ {print $2}')
  [ "${size%x*}" -le 1280 ] && [ "${size#*x}" -le 1024 ] || fail "a box of $size on a 1280x1024 screen"
  xdotool windowfocus --sync "$(window_id Quorvel)"
  key Return
}
# expect_window TITLE: a spread window of that title; File, Exit ends the run.
expect_window() {
  wait_window "$1"
  key alt+f
  key x
}
# expect_error TEXT: the run ends by itself with TEXT as its one line on stderr.
expect_error() {
  wait_for "the program to end" program_ended
  [ "$(wc -l <"$E2E_WORK/program.log")" = 1 ] && grep -qF "$1" "$E2E_WORK/program.log" ||
    fail "expected the one line \"$1\" on stderr"
}

# case CODE CHECK ARGUMENT...: CHECK is "box", "window:TITLE", "odd" (the odd name's window) or
# "error:TEXT".
run_case() {
  local code=$1 check=$2
  shift 2
  echo "case: $check ($(printf ' %.40s' "$@") )"
  start_program "$@"
  case $check in
  box) expect_box ;;
  odd)
    expect_odd_title
    key alt+f
    key x
    ;;
  window:*) expect_window "${check#window:}" ;;
  error:*) expect_error "${check#error:}" ;;
  esac
  wait_for "the program to end" program_ended
  local actual=0
  wait "$PROGRAM_PID" || actual=$?
  [ "$actual" = "$code" ] || fail "ended with code $actual, not $code"
  case $check in
  error:*) ;;
  *) [ ! -s "$E2E_WORK/program.log" ] || fail "stderr: $(head -c 300 "$E2E_WORK/program.log")" ;;
  esac
}

start_xvfb
run_case 2 "error:unknown option: frobnicate" --frobnicate
run_case 2 "error:printing needs a file name" -p
run_case 2 "error:printing needs a file name" -p --nosplash
run_case 2 "error:only one file can be named" "$dir/empty.txt" "$dir/empty.txt"
run_case 2 "error:unknown option: oooo" "$long_option"
run_case 0 "window:Quorvel - \[empty.txt\]" --nosplash "$dir/empty.txt"
run_case 0 "window:Quorvel - \[empty.txt\]" --nosplash -- "$dir/empty.txt"
run_case 0 "window:Quorvel - \[Quorve1\]" --nosplash --
run_case 0 odd --nosplash "$odd_name"
run_case 1 box --nosplash "$dir/missing.txt"
run_case 1 box --nosplash "$dir/a folder"
run_case 1 box --nosplash "$dir/pipe"
run_case 1 box --nosplash /dev/zero
run_case 1 box --nosplash /dev/null
run_case 1 box --nosplash -- --help
run_case 1 box --nosplash -- -x.txt
run_case 1 box --nosplash "$long_path"
# Root reads whatever the modes say.
if [ "$(id -u)" != 0 ]; then run_case 1 box --nosplash "$dir/locked.txt"; fi

# The odd name went into the profile in an escaped form that reads back as its bytes.
grep -qxF "File1=$dir/\\xFF\\xFE.txt" "$XDG_CONFIG_HOME/Quorvel/Quorvel.ini" ||
  fail "the profile holds: $(cat "$XDG_CONFIG_HOME/Quorvel/Quorvel.ini")"
echo PASS
