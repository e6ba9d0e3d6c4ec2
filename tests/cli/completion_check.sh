# quorvel-cli's completions as a person meets them at the prompt: commands, each command's
# options, formats, colours, suits, and subject cards with blanks in their names, also after "=";
# in bash, and in fish and zsh where they are installed.
# Run as: bash completion_check.sh COMPLETIONS_FOLDER
set -uo pipefail
folder=$1
source "$folder/quorvel-cli.bash"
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
expect "quorvel-cli show 3 --d" --deal-again --deck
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

# fish: what `complete -C` offers for a line, in a home of its own.
if command -v fish >/dev/null; then
  home=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-fish.XXXXXX")
  trap 'rm -rf "$home"' EXIT
  fish_offers() { # LINE OFFERED...
    local line=$1 got want
    shift
    got=$(HOME=$home XDG_CONFIG_HOME=$home XDG_DATA_HOME=$home fish --no-config -c \
      "source '$folder/quorvel-cli.fish'; complete -C '$line'" | cut -f1 | sort | paste -sd'|')
    want=$(printf '%s\n' "$@" | sort | paste -sd'|')
    [ "$got" = "$want" ] || { echo "FAIL: fish \"$line\" offers \"$got\", not \"$want\"" >&2; failures=$((failures + 1)); }
  }
  fish_offers "quorvel-cli " read history show
  fish_offers "quorvel-cli read -s quee" "Queen of Cups" "Queen of Wands" "Queen of Pentacles" "Queen of Swords"
  fish_offers "quorvel-cli history -f " text json
  fish_offers "quorvel-cli show --deal" --deal-again
fi
if command -v zsh >/dev/null; then
  zsh -n "$folder/_quorvel-cli" || { echo "FAIL: zsh can't read _quorvel-cli" >&2; failures=$((failures + 1)); }
fi

[ "$failures" -eq 0 ] || exit 1
echo PASS
