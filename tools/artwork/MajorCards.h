// The 22 trumps: numeral above, emblem, name below.
#pragma once

#include "tools/artwork/Image.h"

#include <string>
#include <string_view>

namespace artwork {

std::string RomanNumeral(int n); // 0 gives "0", as The Fool is numbered
Image DrawMajorCard(int trump, std::string_view name, int scale);

} // namespace artwork
