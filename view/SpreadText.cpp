// The spread in words: tips, the revealed test and the accessible description.
#include "view/SpreadText.h"

#include "deck/CardDeck.h"

namespace spread {

// Goes by the picture on display: one that the catalogue knows as no card's gives none, and the
// functions below skip the place on that.
std::optional<std::string> CardShown(int place) {
  const auto card = catalogue::CardWithPicture(theDeck.GetDisplayBitmap(place));
  if (!card) return std::nullopt;
  std::string name(catalogue::kCardNames[*card]);
  if (place == 0) return name;
  // The full stop comes with a dealt card's name but not with the subject's, so callers must
  // punctuate only the latter.
  return name + (theDeck.GetReversed(place) == 1 ? ", reversed." : ".");
}

bool IsRevealed(int position) {
  // Equal pictures are not enough: the same back or blank on both sides still counts as
  // unrevealed.
  return CardShown(position) &&
         theDeck.GetDisplayBitmap(position) == theDeck.GetDealtBitmap(position);
}

std::string PlaceTip(int place) {
  const auto card = CardShown(place);
  if (!card) return {};
  if (place == 0) return *card + "\nThe subject of the reading";
  // Position texts count from 0: place 1 takes text 0.
  return *card + "\nPosition " + std::to_string(place) + ": " +
         std::string(theDeck.GetPositionText(place - 1));
}

std::string Description() {
  std::string text;
  for (int place = 0; place < catalogue::kSpreadPlaces; ++place) {
    const auto card = CardShown(place);
    if (!card) continue;
    if (!text.empty()) text += ' ';
    text += place == 0 ? "The subject: " + *card + "."
                       : "Position " + std::to_string(place) + ": " + *card;
  }
  return text.empty() ? "No cards on show." : text;
}

} // namespace spread
