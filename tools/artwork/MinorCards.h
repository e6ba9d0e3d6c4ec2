// The numbered cards: ace to ten of a suit, pips in the classic arrangements.
#pragma once

#include "tools/artwork/Image.h"

#include <string_view>

namespace artwork {

// rank 1 (ace) to 10.
Image DrawMinorCard(int suit, int rank, std::string_view caption, int scale);

} // namespace artwork
