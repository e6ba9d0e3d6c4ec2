// A user's own deck: a folder of PNG or JPEG pictures, one a card (and the back, if it likes),
// shown in place of the program's own pictures under the same numbers.
#pragma once

#include "deck/Catalogue.h"
#include "platform/gdi/ReplacedPictures.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace userdeck {

// Where the program keeps the deck chosen last for its next runs: the profile's [Deck] Folder=.
inline constexpr std::string_view kProfileSection = "Deck";
inline constexpr std::string_view kProfileFolder = "Folder";

// The name a deck gives the picture of a card ("major-00", "cups-14"), or of the back ("back");
// none for any other picture.
std::optional<std::string> PictureName(catalogue::BitmapId bitmap);

struct Deck {
  bool isDeck = false; // the folder holds at least one picture of a card by its deck name
  std::map<int, platform::ReplacedPicture> pictures; // by picture number
  std::vector<std::string> fallbacks; // the cards shown with our own picture: missing, unreadable
};

// Reads every picture of the deck in the folder, each fitted to the card's slot (kept in
// proportion, centred on the card's background) at 1:1, and also at twice the size when the screen
// is denser than 1.
Deck ReadDeck(const std::filesystem::path& folder, double screenScale);

// Puts the deck in the folder in place of our pictures (ours stay where it is no deck) and gives
// what the user should be told, once: empty when every card came from the folder.
std::string UseDeck(const std::filesystem::path& folder, double screenScale);

} // namespace userdeck
