// The spread in words, from theDeck: a card's tip, whether a place is revealed, and the
// description a screen reader reads of the whole spread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace spread {

inline constexpr std::string_view kAccessibleName = "Tarot spread";

// The card a place shows face up, named as its meaning text begins: "The Hierophant, reversed."
// for a dealt position, the bare name for the subject card; none for a back or a blank slot.
std::optional<std::string> CardShown(int place);

// Whether a dealt position (1 to 10) shows the card dealt to it.
bool IsRevealed(int position);

// The tip of a place: its card, the position's number and text (the subject card: its name and
// that it is the subject); empty for a place that shows no card.
std::string PlaceTip(int place);

// The cards on show in position order, one sentence each; "No cards on show." when none.
std::string Description();

} // namespace spread
