# The command lines answered without any display: help, version and mistakes on the terminal with
# their exit codes, and a plain start that says in one line why it cannot show anything.
set -uo pipefail
unset DISPLAY WAYLAND_DISPLAY
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-cli.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

# expect CODE OUT_PATTERN ERR_PATTERN ARGS...: the exit code, and each stream matching its grep
# pattern ('^$' for an empty stream).
expect() {
  local code=$1 out=$2 err=$3
  shift 3
  (cd "$work" && "$QUORVEL" "$@" >"$work/out" 2>"$work/err")
  local got=$?
  local why=()
  [ "$got" = "$code" ] || why+=("exit code $got, not $code")
  if [ "$out" = '^$' ]; then [ ! -s "$work/out" ] || why+=("stdout not empty"); else
    grep -Eq "$out" "$work/out" || why+=("stdout lacks /$out/"); fi
  if [ "$err" = '^$' ]; then [ ! -s "$work/err" ] || why+=("stderr not empty"); else
    grep -Eq "$err" "$work/err" || why+=("stderr lacks /$err/")
    [ "$(wc -l <"$work/err")" -eq 1 ] || why+=("stderr is not one line"); fi
  if [ ${#why[@]} -gt 0 ]; then
    echo "FAIL: quorvel $*: ${why[*]}" >&2
    sed 's/^/  out: /' "$work/out" >&2
    sed 's/^/  err: /' "$work/err" >&2
    failures=$((failures + 1))
  fi
}

usage='^Usage: quorvel \[options\] \[FILE\]$'
expect 0 "$usage" '^$' --help
expect 0 "$usage" '^$' -?
expect 0 "$usage" '^$' --nosplash --help
expect 0 "^Quorvel ${QUORVEL_VERSION//./\\.}\$" '^$' --version
expect 2 '^$' '^quorvel: unknown option: frobnicate \(try --help\)$' --frobnicate
expect 2 '^$' '^quorvel: .*\(try --help\)$' --frobnicate --help
expect 2 '^$' '^quorvel: printing needs a file name \(try --help\)$' -p
expect 2 '^$' '^quorvel: only one file can be named: a, b \(try --help\)$' a b
# The toolkit is never reached by the lines above; these need it and find no display.
nodisplay='^quorvel: no display to show windows on \(DISPLAY is not set\)$'
expect 1 '^$' "$nodisplay"
expect 1 '^$' "$nodisplay" --nosplash
expect 1 '^$' "$nodisplay" reading.qvl
expect 1 '^$' "$nodisplay" -p reading.qvl

# An answer that can't be written is a failure, told in one line: onto a full device (a node of
# our own, as /dev/full is).
mknod "$work/full" c 1 7
for args in --help --version; do
  "$QUORVEL" $args >"$work/full" 2>"$work/err"
  got=$?
  [ "$got" = 1 ] || { echo "FAIL: quorvel $args onto a full device: exit $got, not 1" >&2; failures=$((failures + 1)); }
  grep -q "^quorvel: can't write standard output: No space left on device$" "$work/err" ||
    { echo "FAIL: quorvel $args onto a full device says: $(cat "$work/err")" >&2; failures=$((failures + 1)); }
done

[ "$failures" -eq 0 ] || exit 1
echo PASS
