// The deck's colours: one scheme per suit, one for the trumps, and the shared paper and ink.
#pragma once

#include "tools/artwork/Image.h"

namespace artwork {

struct Scheme {
  Rgb dark;  // outer frame, outlines
  Rgb main;  // caption band, the suit's symbols
  Rgb light; // highlights
  Rgb tint;  // the ground behind figures and emblems
};

inline constexpr Rgb kPaper{250, 244, 228};
inline constexpr Rgb kInk{40, 32, 28};
inline constexpr Rgb kGold{224, 178, 52};
inline constexpr Rgb kGoldDark{150, 104, 24};
inline constexpr Rgb kSkin{242, 206, 170};
inline constexpr Rgb kLeaf{70, 140, 60};
inline constexpr Rgb kWood{150, 92, 48};
inline constexpr Rgb kSteel{196, 204, 216};
inline constexpr Rgb kDialogGrey{192, 192, 192};

// Indexed by Suit: Cups, Wands, Pentacles, Swords.
inline constexpr Scheme kSuitSchemes[4] = {
    {{22, 46, 110}, {44, 92, 178}, {130, 172, 228}, {226, 234, 246}},
    {{120, 30, 16}, {200, 78, 28}, {246, 160, 80}, {250, 230, 208}},
    {{26, 82, 40}, {52, 132, 66}, {150, 200, 110}, {232, 242, 214}},
    {{58, 40, 92}, {104, 80, 150}, {176, 160, 206}, {234, 230, 242}},
};

inline constexpr Scheme kTrumpScheme{{54, 28, 70}, {120, 44, 96}, {214, 170, 210}, {244, 236, 220}};

} // namespace artwork
