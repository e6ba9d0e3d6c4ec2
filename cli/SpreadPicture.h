// The finished spread as the program's window paints it, cropped to the cards, as a PNG file.
#pragma once

#include "platform/gdi/Surface.h"

#include <filesystem>
#include <string>

namespace cli {

// The spread theDeck holds, painted by the view's own OnDraw in a headless window that shows
// the whole scroll area, then cropped to the blocks of the cards.
Surface PaintSpread();

// Writes the picture through libpng to a temporary file beside `file`, renamed into place once
// whole. Empty when done, else why not.
std::string WritePng(const Surface& picture, const std::filesystem::path& file);

} // namespace cli
