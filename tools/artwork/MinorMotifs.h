// The small scene each numbered card carries below its pips, from the card's traditional picture.
#pragma once

#include "tools/artwork/Body.h"

namespace artwork {

// The scene's strip across the bottom of the field, and its ground line.
inline constexpr double kBandTop = 136;
inline constexpr double kBandGround = 158;

// The sky and ground of the suit, then the motif of the rank (1 ace to 10).
void DrawMinorMotif(cairo_t* cr, int suit, int rank);

// A small standing figure of the given height, feet at `feet`, arms hanging.
Person SmallFigure(Pt feet, double height, Rgb robe, Rgb hair);

// Each pair of suits lives in a file of its own.
void DrawCupsMotif(cairo_t* cr, int rank);
void DrawWandsMotif(cairo_t* cr, int rank);
void DrawPentaclesMotif(cairo_t* cr, int rank);
void DrawSwordsMotif(cairo_t* cr, int rank);

} // namespace artwork
