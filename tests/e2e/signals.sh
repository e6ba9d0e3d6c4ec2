# A kill, Ctrl+C or a logout (SIGTERM, SIGINT, SIGHUP) ends the run as File, Exit does, even with
# a dialog open: the recent files are in the profile, the exit code is 128 plus the signal's
# number, and nothing is printed. Even SIGKILL loses no recent file, as the profile is written
# whenever the list changes.
source "$(dirname "$0")/e2e-lib.sh"

file="$E2E_WORK/reading.txt"
printf 'x' >"$file"
profile="$E2E_WORK/config/Quorvel/Quorvel.ini"
profile_lists_file() { grep -qxF "File1=$file" "$profile" 2>/dev/null; }

# run_case SIGNAL NUMBER DIALOG: DIALOG "about" has the About box open when the signal comes.
run_case() {
  echo "case: $1 $3"
  rm -rf "$E2E_WORK/config"
  start_program --nosplash "$file"
  wait_window "Quorvel - \[reading.txt\]"
  if [ "$3" = about ]; then
    key alt+h
    key a
    wait_window "About Quorvel"
  fi
  kill -s "$1" "$PROGRAM_PID"
  wait_for "the program to end" program_ended
  local code=0
  wait "$PROGRAM_PID" || code=$?
  [ "$code" = "$2" ] || fail "$1: ended with code $code, not $2"
  profile_lists_file || fail "$1: the profile does not list the file: $(cat "$profile")"
  [ "$1" = KILL ] || [ ! -s "$E2E_WORK/program.log" ] ||
    fail "$1: stderr: $(head -c 300 "$E2E_WORK/program.log")"
}

start_xvfb
run_case TERM 143 none
run_case INT 130 none
run_case HUP 129 about
run_case TERM 143 about
run_case KILL 137 none
echo PASS
