// What every face shares: the ground, the double frame and the lettered bands.
#pragma once

#include "tools/artwork/Style.h"
#include "tools/artwork/Text.h"

#include <cairo.h>
#include <string>
#include <string_view>

namespace artwork {

inline constexpr int kCardWidth = 120;
inline constexpr int kCardHeight = 200;

// Inside the frame, between the top of the card and the caption band.
inline constexpr Box kFieldBox{7, 7, 106, 162};
// Inside the frame, below the numeral band of a trump and above its caption band.
inline constexpr Box kTrumpFieldBox{7, 25, 106, 144};

// The name under a face as the catalogue spells it; a trump's in capitals, in the old manner.
std::string CaptionOf(int cardIndex);

void DrawFrame(cairo_t* cr, const Scheme& scheme);
// Every caption in one size, the largest at which the longest of the deck still fits, so names
// laid side by side in a spread match.
void DrawCaptionBand(cairo_t* cr, std::string_view caption, const Scheme& scheme);
void DrawNumeralBand(cairo_t* cr, std::string_view numeral, const Scheme& scheme);
// A soft ground behind a figure or emblem, fading from the tint to paper.
void DrawFieldGround(cairo_t* cr, const Box& box, Rgb top, Rgb bottom);

} // namespace artwork
