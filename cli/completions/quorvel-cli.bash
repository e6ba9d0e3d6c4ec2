# bash completion for quorvel-cli: its commands, their options, the formats and colours, and the
# subject cards, whose names hold blanks.
_quorvel_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]} command="" word k
  for ((k = 1; k < COMP_CWORD; k++)); do
    case ${COMP_WORDS[k]} in read | history | show) command=${COMP_WORDS[k]} && break ;; esac
  done
  # --option=value: bash breaks the word at the "=".
  if [ "$cur" = "=" ]; then
    cur="" prev=${COMP_WORDS[COMP_CWORD - 1]}
  elif [ "$prev" = "=" ]; then
    prev=${COMP_WORDS[COMP_CWORD - 2]}
  fi
  local values=""
  case $prev in
  -f | --format) values="text json" && [ "$command" = history ] || values+=" markdown" ;;
  --color) values="auto always never" ;;
  --suit) values="cups wands pentacles swords" ;;
  --court) values="page knight queen king" ;;
  -s | --subject)
    local IFS=$'\n' name
    cur=${cur#[\"\']}
    COMPREPLY=()
    for name in {Page,Knight,Queen,King}" of "{Cups,Wands,Pentacles,Swords}; do
      [[ ${name,,} == "${cur,,}"* ]] && COMPREPLY+=("$(printf '%q' "$name")")
    done
    return
    ;;
  -p | --png)
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen -f -- "$cur"))
    return
    ;;
  --deck)
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen -d -- "$cur"))
    return
    ;;
  --seed | --at | -q | --question | -n | --count) return ;;
  esac
  if [ -n "$values" ]; then
    COMPREPLY=($(compgen -W "$values" -- "$cur"))
    return
  fi
  case $command in
  "") values="read history show --color --help --version" ;;
  read) values="--subject --suit --court --no-subject --seed --at --question --format --png
    --deck --no-journal --color --help" ;;
  history) values="--count --format --color --help" ;;
  show) [[ $cur == -* ]] && values="--deal-again --format --png --deck --color --help" || values=latest ;;
  esac
  COMPREPLY=($(compgen -W "$values" -- "$cur"))
}
complete -F _quorvel_cli quorvel-cli
