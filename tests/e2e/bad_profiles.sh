# Broken profiles, as a table: a run that opens a file (which changes the recent files) and ends
# with File, Exit starts as usual, prints nothing on stderr and leaves the broken profile as it
# was, byte for byte. A profile that can't be written costs only the recent files.
source "$(dirname "$0")/e2e-lib.sh"

file="$E2E_WORK/reading.txt"
printf 'x' >"$file"
profile_dir="$E2E_WORK/config/Quorvel"
profile="$profile_dir/Quorvel.ini"

make_garbage() { printf '[Recent File List\nFile1\n\x01\x02 garbage = =\n' >"$profile"; }
make_binary() { head -c 4096 /dev/urandom >"$profile"; }
make_nameless() { printf '[Recent File List]\n=/a\n' >"$profile"; }
make_enormous() {
  printf '[Recent File List]\nFile1=/a\n' >"$profile"
  head -c 5000000 < <(yes 'Filler=0123456789') >>"$profile"
}
make_folder() { mkdir -p "$profile/inside"; }
make_unreadable() { printf '[Recent File List]\nFile1=/a\n' >"$profile" && chmod 000 "$profile"; }
make_read_only_folder() {
  printf '[Recent File List]\nFile1=/a\n' >"$profile" && chmod 500 "$profile_dir"
}

# fingerprint: what must not change: the bytes (or a folder's listing), size and modification time.
fingerprint() {
  if [ -d "$profile" ]; then ls -la --time-style=full-iso "$profile"; else
    stat -c '%s %y' "$profile" && md5sum <"$profile"; fi
}

run_case() {
  echo "case: $1"
  chmod -R u+rwx "$E2E_WORK/config" 2>/dev/null || true
  rm -rf "$E2E_WORK/config"
  mkdir -p "$profile_dir"
  "make_$1"
  local before
  before=$(fingerprint)
  start_program --nosplash "$file"
  wait_window "Quorvel - \[reading.txt\]"
  key alt+f
  key x
  wait_for "the program to end" program_ended
  wait "$PROGRAM_PID" || fail "$1: the program ended with code $?"
  [ ! -s "$E2E_WORK/program.log" ] || fail "$1: stderr: $(head -c 300 "$E2E_WORK/program.log")"
  [ "$(fingerprint)" = "$before" ] || fail "$1: the profile changed"
}

start_xvfb
for broken in garbage binary nameless enormous folder; do run_case "$broken"; done
# Root reads and writes whatever the modes say.
if [ "$(id -u)" != 0 ]; then
  for broken in unreadable read_only_folder; do run_case "$broken"; done
fi
echo PASS
