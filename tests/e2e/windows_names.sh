# The Windows build under wine takes a file name outside Latin-1 as the Linux side takes bytes: a
# file named in Cyrillic, a star and Japanese, given on the command line, opens in a spread
# window titled with its name, and the profile lists it among the recent files.
source "$(dirname "$0")/e2e-lib.sh"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
E2E_TIMEOUT=60 # wine starts its own services on the first run of a prefix
name="Таро ☆ 日本.txt"
printf 'a reading\n' >"$E2E_WORK/$name"
start_xvfb
exe=$QUORVEL
QUORVEL=$WINE # start_program runs "$QUORVEL" with its arguments
start_program "$exe" --nosplash "Z:${E2E_WORK//\//\\}\\$name"
wait_window "Quorvel - \[$name\]"
E2E_TIMEOUT=20
key alt+f x
wait_for "the program to end" program_ended
wait "$PROGRAM_PID" || fail "exit code $?"
profile=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Roaming | head -1)/Quorvel/Quorvel.ini
grep -qF "$name" "$profile" || fail "the profile does not list the file: $(cat "$profile")"
echo PASS
