# What the program shows of the journal's last reading, on either host.
#   reading_check.py entries JOURNAL FILE   FILE's lines end in a tab and the pane's ten entries
#   reading_check.py copied JOURNAL FILE    FILE is what Copy reading put on the clipboard
import json
import sys

POSITIONS = ["This card covers the subject", "This card crosses the subject", "This card crowns",
             "This card is beneath", "This card is behind", "This card is before",
             "This card signifies himself", "This card signifies his house",
             "This card signifies his hopes", "This card represents what will come"]

mode, journal, shown = sys.argv[1:4]
reading = json.loads(open(journal, encoding="utf-8").read().splitlines()[-1])
text = open(shown, encoding="utf-8").read()
names = [card["card"] + (", reversed." if card["reversed"] else ".") for card in reading["cards"]]
if mode == "entries":
    entries = [line.split("\t", 1)[1] for line in text.splitlines()]
    assert len(entries) == 10, entries
    for n, (entry, name) in enumerate(zip(entries, names), 1):
        assert entry.startswith(f"{n}. {name} {POSITIONS[n - 1]}"), (n, entry, name)
else:
    assert text.startswith("Reading of " + reading["time"] + "\n"), text[:80]
    assert "\nSubject: " + reading["subject"] + "\n" in text
    for n, name in enumerate(names, 1):
        assert f"\n\n{n}. " in text and "\n" + name + "\n" in text, (n, name)
