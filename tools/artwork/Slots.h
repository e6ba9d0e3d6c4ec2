// The pictures of places without a face: the blank slot and the red crossing canvas.
#pragma once

#include "tools/artwork/Image.h"

namespace artwork {

Image BlankSlot();      // 120 x 200: white face in a three-pixel bevel of black and greys
Image CrossingCanvas(); // 201 x 121, pure red

} // namespace artwork
