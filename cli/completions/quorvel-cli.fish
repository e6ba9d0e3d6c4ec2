# fish completion for quorvel-cli: its commands, their options, the formats and colours, and the
# subject cards.
set -l commands read history show
complete -c quorvel-cli -f
complete -c quorvel-cli -n "not __fish_seen_subcommand_from $commands" -a read -d 'Deal a reading, print it and journal it'
complete -c quorvel-cli -n "not __fish_seen_subcommand_from $commands" -a history -d 'List the journal, newest first'
complete -c quorvel-cli -n "not __fish_seen_subcommand_from $commands" -a show -d 'Show a journaled reading as it was recorded'
complete -c quorvel-cli -s h -l help -d 'Print the help and end'
complete -c quorvel-cli -s V -l version -n "not __fish_seen_subcommand_from $commands" -d 'Print the version and end'
complete -c quorvel-cli -l color -x -a 'auto always never' -d 'Colour on a terminal'

set -l subjects
for court in Page Knight Queen King
    for suit in Cups Wands Pentacles Swords
        set -a subjects "$court of $suit"
    end
end
complete -c quorvel-cli -n '__fish_seen_subcommand_from read' -s s -l subject -x -a "$(string escape -- $subjects)" -d 'The subject card'
complete -c quorvel-cli -n '__fish_seen_subcommand_from read' -l suit -x -a 'cups wands pentacles swords' -d "The subject card's suit"
complete -c quorvel-cli -n '__fish_seen_subcommand_from read' -l court -x -a 'page knight queen king' -d "The subject card's court"
complete -c quorvel-cli -n '__fish_seen_subcommand_from read' -l no-subject -d 'Deal without a subject card'
complete -c quorvel-cli -n '__fish_seen_subcommand_from read' -l seed -x -d 'The clock second the deal is seeded with'
complete -c quorvel-cli -n '__fish_seen_subcommand_from read' -l at -x -d 'The same as a time'
complete -c quorvel-cli -n '__fish_seen_subcommand_from read' -s q -l question -x -d 'What the reading asks about'
complete -c quorvel-cli -n '__fish_seen_subcommand_from read' -l no-journal -d 'Keep no record of this reading'
complete -c quorvel-cli -n '__fish_seen_subcommand_from read show' -s f -l format -x -a 'text json markdown' -d 'The output format'
complete -c quorvel-cli -n '__fish_seen_subcommand_from history' -s f -l format -x -a 'text json' -d 'The output format'
complete -c quorvel-cli -n '__fish_seen_subcommand_from read show' -s p -l png -r -F -d 'Write the spread as a PNG picture'
complete -c quorvel-cli -n '__fish_seen_subcommand_from read show' -l deck -x -a '(__fish_complete_directories)' -d 'Draw the picture with a deck of your own'
complete -c quorvel-cli -n '__fish_seen_subcommand_from history' -s n -l count -x -d 'The newest N readings'
complete -c quorvel-cli -n '__fish_seen_subcommand_from show' -a latest -d 'The latest reading'
complete -c quorvel-cli -n '__fish_seen_subcommand_from show' -l deal-again -d 'Deal it again and compare'
