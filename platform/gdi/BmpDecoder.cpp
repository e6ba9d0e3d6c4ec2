// BMP decoding: every size is checked against the bytes before a pixel is read.
#include "platform/gdi/BmpDecoder.h"

#include <array>
#include <cstring>

namespace platform {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
// BITMAPINFOHEADER and its later, longer forms; they share the first 40 bytes.
constexpr std::array<std::uint32_t, 5> kInfoHeaderSizes = {40, 52, 56, 108, 124};
constexpr std::uint32_t kBiRgb = 0;

std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return U16(b, at) | (U16(b, at + 2) << 16);
}
std::int64_t I32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::int32_t>(U32(b, at));
}

struct Layout {
  int width = 0;
  int height = 0;
  bool bottomUp = true;
  int bitsPerPixel = 0;
  std::size_t paletteAt = 0;
  std::uint32_t paletteCount = 0; // 0 for 24 bits
  std::size_t pixelsAt = 0;
  std::size_t stride = 0;
};

bool KnownHeaderSize(std::uint32_t size) {
  for (const auto known : kInfoHeaderSizes)
    if (size == known) return true;
  return false;
}

// Reads the two headers and checks that every part lies inside the bytes and adds up.
std::optional<Layout> ReadLayout(std::span<const std::uint8_t> b) {
  if (b.size() < kFileHeaderSize + kInfoHeaderSize || b[0] != 'B' || b[1] != 'M') return {};
  const std::uint64_t fileSize = U32(b, 2);
  const std::uint64_t pixelsAt = U32(b, 10);
  const std::uint32_t headerSize = U32(b, 14);
  if (!KnownHeaderSize(headerSize) || kFileHeaderSize + headerSize > b.size()) return {};

  const std::int64_t width = I32(b, 18);
  const std::int64_t height = I32(b, 22);
  const std::int64_t rows = height < 0 ? -height : height;
  if (width < 1 || width > kMaxBmpSide || rows < 1 || rows > kMaxBmpSide ||
      width * rows > kMaxBmpPixels)
    return {};

  const std::uint32_t planes = U16(b, 26);
  const std::uint32_t bits = U16(b, 28);
  const std::uint32_t compression = U32(b, 30);
  const std::uint64_t imageSize = U32(b, 34);
  const std::uint64_t coloursUsed = U32(b, 46);
  if (planes != 1 || compression != kBiRgb) return {};
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24) return {};

  // A 24-bit file may carry a colour table too (a hint for palette screens); it is skipped.
  const std::uint64_t tableLimit = bits == 24 ? 256 : std::uint64_t{1} << bits;
  const std::uint64_t tableCount = coloursUsed != 0 ? coloursUsed : (bits == 24 ? 0 : tableLimit);
  if (tableCount > tableLimit) return {};

  const std::uint64_t paletteAt = kFileHeaderSize + headerSize;
  const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
  const std::uint64_t pixelBytes = stride * static_cast<std::uint64_t>(rows);
  if (pixelsAt < paletteAt + 4 * tableCount || pixelsAt + pixelBytes > fileSize ||
      fileSize > b.size() || (imageSize != 0 && imageSize < pixelBytes))
    return {};

  Layout layout;
  layout.width = static_cast<int>(width);
  layout.height = static_cast<int>(rows);
  layout.bottomUp = height > 0;
  layout.bitsPerPixel = static_cast<int>(bits);
  layout.paletteAt = static_cast<std::size_t>(paletteAt);
  layout.paletteCount = bits == 24 ? 0 : static_cast<std::uint32_t>(tableCount);
  layout.pixelsAt = static_cast<std::size_t>(pixelsAt);
  layout.stride = static_cast<std::size_t>(stride);
  return layout;
}

std::uint32_t Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue;
}

// A palette index the table does not hold reads this colour; no colour of a picture has its bits.
constexpr std::uint32_t kUnknownColour = 0xFF000000u;

template <int Bits> std::uint32_t IndexAt(const std::uint8_t* bytes, int x) {
  constexpr int perByte = 8 / Bits;
  constexpr std::uint32_t mask = (1u << Bits) - 1;
  return (bytes[x / perByte] >> (8 - Bits * (x % perByte + 1))) & mask;
}

// One row of 1, 4 or 8 bits through the palette, leftmost pixel in the high bits; false for a
// colour the table does not hold. Sixteen pixels at a time, their bytes read in one go before
// any of them is written: read one by one, each waited on the writes before it.
template <int Bits>
bool DecodeIndexedRow(const std::uint8_t* row, int width,
                      const std::array<std::uint32_t, 256>& palette, std::uint32_t* out) {
  constexpr int group = 16;
  std::uint32_t seen = 0;
  int x = 0;
  for (; x + group <= width; x += group) {
    std::array<std::uint8_t, group * Bits / 8> bytes;
    std::memcpy(bytes.data(), row + x * Bits / 8, bytes.size());
    std::array<std::uint32_t, group> colours;
    for (int i = 0; i < group; ++i)
      seen |= colours[i] = palette[IndexAt<Bits>(bytes.data(), i)];
    std::memcpy(out + x, colours.data(), sizeof colours);
  }
  for (; x < width; ++x)
    seen |= out[x] = palette[IndexAt<Bits>(row, x)];
  return (seen & kUnknownColour) == 0;
}

void DecodeRgbRow(const std::uint8_t* row, int width, std::uint32_t* out) {
  for (int x = 0; x < width; ++x)
    out[x] = Rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
}

} // namespace

std::optional<Surface> DecodeBmp(std::span<const std::uint8_t> bytes) {
  const auto layout = ReadLayout(bytes);
  if (!layout) return {};
  const Layout& l = *layout;

  std::array<std::uint32_t, 256> palette;
  palette.fill(kUnknownColour);
  for (std::uint32_t i = 0; i < l.paletteCount; ++i) {
    const std::uint8_t* entry = bytes.data() + l.paletteAt + 4 * i; // blue, green, red, unused
    palette[i] = Rgb(entry[2], entry[1], entry[0]);
  }

  Surface picture(l.width, l.height, Surface::Unfilled{});
  for (int fileRow = 0; fileRow < l.height; ++fileRow) {
    const std::uint8_t* row = bytes.data() + l.pixelsAt + l.stride * fileRow;
    const int y = l.bottomUp ? l.height - 1 - fileRow : fileRow;
    std::uint32_t* out = picture.pixels.data() + static_cast<std::size_t>(y) * l.width;
    bool known = true;
    switch (l.bitsPerPixel) {
    case 1:
      known = DecodeIndexedRow<1>(row, l.width, palette, out);
      break;
    case 4:
      known = DecodeIndexedRow<4>(row, l.width, palette, out);
      break;
    case 8:
      known = DecodeIndexedRow<8>(row, l.width, palette, out);
      break;
    default:
      DecodeRgbRow(row, l.width, out);
      break;
    }
    if (!known) return {};
  }
  return picture;
}

} // namespace platform
