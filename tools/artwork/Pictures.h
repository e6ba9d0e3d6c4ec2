// The pictures other than faces and slots: card back, suit pictures, splash, portrait, tool bar.
#pragma once

#include "tools/artwork/Image.h"

namespace artwork {

Image DrawCardBack();   // 120 x 200, the same after a half turn, pixel for pixel
Image DrawGoblet();     // 142: 37 x 70
Image DrawDisc();       // 143: 35 x 35
Image DrawLyingSword(); // 144: 160 x 32, point to the left
Image DrawLyingWand();  // 145: 175 x 25
Image DrawToolBar();    // 129: two 16 x 15 buttons
Image DrawSplash();     // 102: 520 x 317
Image DrawPortrait();   // 130: 119 x 177

// Makes an image the same under a half turn by copying its first half, turned, onto the second.
void MakeHalfTurnSymmetric(Image& image);

} // namespace artwork
