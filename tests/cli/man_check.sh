# quorvel-cli(1) renders without a warning and names every command and option the program's own
# help gives, every exit status and the journal.
# Run as: bash man_check.sh QUORVEL_CLI MAN_PAGE.1.gz
set -uo pipefail
cli=$1 page=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-man.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

zcat "$page" >"$work/page.1" || fail "no man page at $page"
groff -ww -z -man "$work/page.1" >"$work/groff" 2>&1
[ ! -s "$work/groff" ] || fail "groff warns: $(head -3 "$work/groff")"
MANWIDTH=80 man -l "$work/page.1" >"$work/text" 2>"$work/man-err" || fail "man -l fails"
[ ! -s "$work/man-err" ] || fail "man -l warns: $(head -3 "$work/man-err")"

for command in "" read history show; do
  # shellcheck disable=SC2086
  "$cli" $command --help >"$work/help" || fail "quorvel-cli $command --help fails"
  for option in $(grep -oE -- '--[a-z][a-z-]*' "$work/help" | sort -u); do
    grep -qF -- "$option" "$work/text" || fail "the man page lacks $option (from $command --help)"
  done
done
for word in read history show 'EXIT STATUS' NO_COLOR XDG_DATA_HOME readings.jsonl \
  reading.schema.json; do
  grep -qF -- "$word" "$work/text" || fail "the man page lacks $word"
done

[ "$failures" -eq 0 ] || exit 1
echo PASS
