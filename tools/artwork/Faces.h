// The face of each card, chosen by the catalogue: its name and its place in the deck.
#pragma once

#include "tools/artwork/Image.h"

namespace artwork {

Image DrawFace(int cardIndex);

} // namespace artwork
