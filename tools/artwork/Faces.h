// The face of each card, chosen by the catalogue: its name and its place in the deck.
#pragma once

#include "tools/artwork/Image.h"

namespace artwork {

// scale 1 gives the face at 1:1, 2 the same face at twice its size.
Image DrawFace(int cardIndex, int scale);

} // namespace artwork
