// The pictures other than faces and slots: card back, suit pictures, splash, portrait, tool bar.
// Each is drawn at 1:1 (scale 1) or at twice its size (scale 2); the sizes given are at 1:1.
#pragma once

#include "tools/artwork/Image.h"

namespace artwork {

Image DrawCardBack(int scale);   // 120 x 200, the same after a half turn, pixel for pixel
Image DrawGoblet(int scale);     // 142: 37 x 70
Image DrawDisc(int scale);       // 143: 35 x 35
Image DrawLyingSword(int scale); // 144: 160 x 32, point to the left
Image DrawLyingWand(int scale);  // 145: 175 x 25
Image DrawToolBar(int scale);    // 129: two 16 x 15 buttons
Image DrawSplash(int scale);     // 102: 520 x 317
Image DrawPortrait(int scale);   // 130: 119 x 177

// Makes an image the same under a half turn by copying its first half, turned, onto the second.
void MakeHalfTurnSymmetric(Image& image);

} // namespace artwork
