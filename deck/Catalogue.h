// The fixed knowledge of the 78-card deck: numbering, names, pictures, subject cards and texts.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace catalogue {

using CardIndex = int; // 0..77: Cups, Wands, Pentacles, Swords in blocks of 14, then the trumps
using BitmapId = int;

enum Suit : int { Cups = 0, Wands = 1, Pentacles = 2, Swords = 3 };
// Opposite to the court cards' order inside a suit block.
enum CourtRank : int { King = 0, Queen = 1, Knight = 2, Page = 3 };

inline constexpr int kCardCount = 78;
inline constexpr int kSuitCount = 4;
inline constexpr int kCourtRankCount = 4;
inline constexpr int kPositionCount = 10; // dealt positions 1..10
inline constexpr int kSpreadPlaces = 11;  // the subject card and the ten positions
inline constexpr int kFirstMajor = 56;

inline constexpr BitmapId IDB_BLANK_SLOT = 152;
inline constexpr BitmapId IDB_CARD_BACK = 183;

constexpr CardIndex CourtCard(int suit, int courtRank) {
  return 14 * suit + 13 - courtRank;
}

// The names exactly as the meaning texts begin with them.
inline constexpr std::array<std::string_view, kCardCount> kCardNames = {
    "The ace of Cups",
    "The two of Cups",
    "The three of Cups",
    "The four of Cups",
    "The five of Cups",
    "The six of Cups",
    "The seven of Cups",
    "The eight of Cups",
    "The nine of Cups",
    "The ten of Cups",
    "The Page of Cups",
    "The Knight of Cups",
    "The Queen of Cups",
    "The King of Cups",
    "The ace of Wands",
    "The two of Wands",
    "The three of Wands",
    "The four of Wands",
    "The five of Wands",
    "The six of Wands",
    "The seven of Wands",
    "The eight of Wands",
    "The nine of Wands",
    "The ten of Wands",
    "The Page of Wands",
    "The Knight of Wands",
    "The Queen of Wands",
    "The King of Wands",
    "The ace of Pentacles",
    "The two of Pentacles",
    "The three of Pentacles",
    "The four of Pentacles",
    "The five of Pentacles",
    "The six of Pentacles",
    "The seven of Pentacles",
    "The eight of Pentacles",
    "The nine of Pentacles",
    "The ten of Pentacles",
    "The Page of Pentacles",
    "The Knight of Pentacles",
    "The Queen of Pentacles",
    "The King of Pentacles",
    "The ace of Swords",
    "The two of Swords",
    "The three of Swords",
    "The four of Swords",
    "The five of Swords",
    "The six of Swords",
    "The seven of Swords",
    "The eight of Swords",
    "The nine of Swords",
    "The ten of Swords",
    "The Page of Swords",
    "The Knight of Swords",
    "The Queen of Swords",
    "The King of Swords",
    "The Fool",
    "The Magician",
    "The High Priestess",
    "The Empress",
    "The Emperor",
    "The Hierophant",
    "The Lovers",
    "The Chariot",
    "Strength",
    "The Hermit",
    "Wheel of Fortune",
    "Justice",
    "The Hanged Man",
    "Death",
    "Temperance",
    "The Devil",
    "The Tower",
    "The Star",
    "The Moon",
    "The Sun",
    "The Last Judgment",
    "The world",
};

// Stored whole: 192, 226 and 230 belong to no picture, so numbers can't be computed.
inline constexpr std::array<BitmapId, kCardCount> kCardBitmap = {
    184, 185, 186, 187, 188, 189, 190, 191, 193, 194, 163, 162, 176, 160, // Cups
    239, 240, 241, 242, 243, 244, 245, 246, 247, 248, 175, 174, 173, 172, // Wands
    217, 218, 219, 220, 221, 222, 223, 224, 225, 227, 167, 166, 165, 164, // Pentacles
    228, 229, 231, 232, 233, 234, 235, 236, 237, 238, 171, 170, 169, 168, // Swords
    195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, // The Fool .. Wheel of Fortune
    206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, // Justice .. The world
};

// The card whose picture this is; none for the blank slot, the back or any other picture.
constexpr std::optional<CardIndex> CardWithPicture(BitmapId bitmap) {
  const auto* found = std::ranges::find(kCardBitmap, bitmap);
  if (found == kCardBitmap.end()) return std::nullopt;
  return static_cast<CardIndex>(found - kCardBitmap.begin());
}

// [Suit][CourtRank]: each entry is the picture of that court card.
inline constexpr std::array<std::array<BitmapId, kCourtRankCount>, kSuitCount> kSignificatorBitmap =
    {{
        {160, 176, 162, 163},
        {172, 173, 174, 175},
        {164, 165, 166, 167},
        {168, 169, 170, 171},
    }};

// [k]: the text of position k + 1.
inline constexpr std::array<std::string_view, kPositionCount> kPositionTexts = {
    "This card covers the subject, it is his environment, the influence with which he is "
    "actuated all through.",
    "This card crosses the subject, it is his obstacles.",
    "This card crowns the subject, it is the best he can arrive at or his ideal in the matter or "
    "what he wants to make his own.",
    "This card is beneath the subject, it is his own, that which he has to work with and can use.",
    "This card is behind the subject, it is the current from which he is passing away, and it may "
    "be the past of the matter.",
    "This card is before the subject, it is the current that is coming into action and will "
    "operate in the specific matter. ",
    "This card signifies himself, his attitude and relation to the matter.",
    "This card signifies his house, his environment in the affair; the influence, people and "
    "events around him.",
    "This card signifies his hopes and fears.",
    "This card represents what will come.",
};

// By CardIndex: "<name>.\n <meanings>" and "<name>, reversed.\n <meanings>".
extern const std::array<std::string_view, kCardCount> kUprightMeanings;
extern const std::array<std::string_view, kCardCount> kReversedMeanings;

} // namespace catalogue
