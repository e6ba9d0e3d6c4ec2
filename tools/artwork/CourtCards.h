// The court cards: a figure of the rank holding the suit's symbol.
#pragma once

#include "tools/artwork/Image.h"

#include <string_view>

namespace artwork {

// place 10 (Page) to 13 (King) inside the suit's block.
Image DrawCourtCard(int suit, int place, std::string_view caption, int scale);

} // namespace artwork
