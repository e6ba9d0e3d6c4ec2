# File Open as a person does it: Ctrl+O, the path typed into the file dialog (Ctrl+L), Return. A
# spread window named after the file opens, the file keeps its bytes, Ctrl+S leaves them, its
# size and its modification time as they are, and after File, Exit the profile lists the file
# among the recent files.
source "$(dirname "$0")/e2e-lib.sh"

file="$E2E_WORK/known bytes.dat"
printf 'Quorvel\0\r\n\xff\xfe binary and text\n' >"$file"
head -c 4096 /dev/urandom >>"$file"
cp "$file" "$E2E_WORK/copy"
touch -d '2001-02-03 04:05:06.789' "$file"
stamp() { stat -c '%s %y' "$file"; }
before=$(stamp)
profile() { cat "$XDG_CONFIG_HOME/Quorvel/Quorvel.ini"; }
profile_lists_file() { profile | grep -qF "=$file"; }

start_xvfb
start_program --nosplash
wait_window "Quorvel - \[Quorve1\]"
key ctrl+o
wait_window "Open"
xdotool windowfocus --sync "$(window_id Open)"
key ctrl+l
xdotool type --delay 20 "$file"
key Return
wait_window "Quorvel - \[known bytes.dat\]"
cmp "$file" "$E2E_WORK/copy" || fail "opening changed the file"

# Saving has nothing to write; it must neither empty nor rewrite the file (checked once the
# program has ended, so after the key has surely been handled).
key ctrl+s
key alt+f
key x
wait_for "the program to end" program_ended
wait "$PROGRAM_PID" || fail "the program ended with code $?"
profile_lists_file || fail "the profile does not list the file: $(profile)"
cmp "$file" "$E2E_WORK/copy" || fail "Ctrl+S or the end changed the file"
[ "$(stamp)" = "$before" ] || fail "the file's size or time changed: $(stamp), was $before"

echo PASS
