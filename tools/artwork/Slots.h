// The pictures of places without a face: the blank slot and the red crossing canvas.
#pragma once

#include "tools/artwork/Image.h"

namespace artwork {

// At 1:1 (scale 1) or twice the size (scale 2), the same pixels enlarged.
Image BlankSlot(int scale);      // 120 x 200: white face in a three-pixel bevel of black and greys
Image CrossingCanvas(int scale); // 201 x 121, pure red

} // namespace artwork
