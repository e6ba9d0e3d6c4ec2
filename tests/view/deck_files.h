// A user's deck as a test makes one: PNG and JPEG files written from surfaces into its own folder.
#pragma once

#include "platform/gdi/Surface.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace decktest {

// RGBA where `alpha` holds one byte a pixel, else RGB.
void WritePng(const Surface& picture, const std::filesystem::path& file,
              const std::vector<std::uint8_t>& alpha = {});
void WriteJpeg(const Surface& picture, const std::filesystem::path& file);

// Every card's picture, named as a deck names it, one plain colour each at the card's
// proportions (3 x 5), as PNG files; the colour of card k is CardColour(k).
void WriteWholeDeck(const std::filesystem::path& folder);
std::uint32_t CardColour(int card);

} // namespace decktest
