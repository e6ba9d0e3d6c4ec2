// The finished spread as the program's window paints it, cropped to the cards, as a PNG file.
#pragma once

#include "platform/gdi/Surface.h"

#include <filesystem>
#include <string>

namespace cli {

// The spread theDeck holds, painted by the view's own OnDraw in a headless window that shows
// the whole scroll area, then cropped to the blocks of the cards.
Surface PaintSpread();

// The picture as the bytes of a PNG file, through libpng; empty when it could not be encoded.
std::string PngBytes(const Surface& picture);

// Writes the picture through libpng by the safe replace: a FIFO, a device, a folder or a
// read-only file in its place is refused, a failed write leaves what was there. Empty when done,
// else the sentence that says why not.
std::string WritePng(const Surface& picture, const std::filesystem::path& file);

} // namespace cli
