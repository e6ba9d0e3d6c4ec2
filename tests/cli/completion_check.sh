# quorvel-cli's bash completion as a person meets it at the prompt: commands, each command's
# options, formats, colours, suits, and subject cards with blanks in their names, also after "=".
# Run as: bash completion_check.sh COMPLETION_FILE
set -uo pipefail
source "$1"
failures=0

# expect "WORDS ON THE LINE" OFFERED...: the last word is the one being completed.
expect() {
  local line=$1 want
  shift
  read -ra COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _quorvel_cli
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd' ')
  want=$([ $# -eq 0 ] || printf '%s\n' "$@" | sort | paste -sd' ')
  if [ "$got" != "$want" ]; then
    echo "FAIL: \"$line\" offers \"$got\", not \"$want\"" >&2
    failures=$((failures + 1))
  fi
}

expect "quorvel-cli " read history show --color --help --version
expect "quorvel-cli h" history
expect "quorvel-cli read --n" --no-subject --no-journal
expect "quorvel-cli history -" --count --format --color --help
expect "quorvel-cli show " latest
expect "quorvel-cli show 3 --d" --deal-again
expect "quorvel-cli read --format " text json markdown
expect "quorvel-cli history -f " text json
expect "quorvel-cli --color a" auto always
expect "quorvel-cli read --suit p" pentacles
expect "quorvel-cli read --court k" knight king
expect "quorvel-cli read --seed "
# Names with blanks come back with their blanks escaped, whatever the case typed.
expect "quorvel-cli read --subject queen" 'Queen\ of\ Cups' 'Queen\ of\ Wands' 'Queen\ of\ Pentacles' 'Queen\ of\ Swords'
expect "quorvel-cli read -s Page" 'Page\ of\ Cups' 'Page\ of\ Wands' 'Page\ of\ Pentacles' 'Page\ of\ Swords'
expect "quorvel-cli read --subject = King" 'King\ of\ Cups' 'King\ of\ Wands' 'King\ of\ Pentacles' 'King\ of\ Swords'
expect "quorvel-cli read --format = j" json

[ "$failures" -eq 0 ] || exit 1
echo PASS
