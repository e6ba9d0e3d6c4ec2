// Little-endian BMP layout by hand, so the bytes are the same on every run and machine.
#include "tools/artwork/BmpWriter.h"

#include <fstream>
#include <stdexcept>

namespace artwork {
namespace {

// Builds a whole BMP in memory as a byte vector, then writes it to disk as a separate step. Both
// encoders start from the same header builder and append pixel rows from the last image row to the
// first, matching the positive height in the header. The row stride fixes both the sizes declared
// in the header and the padding actually written, so the two must keep using the same calculation.
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Rounds a row up to whole 32-bit words, as BMP requires: 5 pixels at 24 bits are 120 bits, (120 +
// 31) / 32 = 4 words, so 16 bytes.
int RowStride(int width, int bitsPerPixel) {
  return ((width * bitsPerPixel + 31) / 32) * 4;
}

std::vector<std::uint8_t> Headers(int width, int height, int bitsPerPixel, int paletteEntries) {
  // Pixels start right after the palette, at four bytes an entry: with 16 entries, 14 + 40 + 64 =
  // 118.
  const int offset = kFileHeaderSize + kInfoHeaderSize + 4 * paletteEntries;
  const int imageSize = RowStride(width, bitsPerPixel) * height;
  std::vector<std::uint8_t> out;
  out.reserve(std::size_t(offset + imageSize));
  out.push_back('B');
  out.push_back('M');
  Put32(out, std::uint32_t(offset + imageSize));
  Put32(out, 0); // reserved
  Put32(out, std::uint32_t(offset));
  Put32(out, kInfoHeaderSize);
  Put32(out, std::uint32_t(width));
  Put32(out, std::uint32_t(height)); // positive: bottom-up
  Put16(out, 1);                     // planes
  Put16(out, std::uint32_t(bitsPerPixel));
  Put32(out, 0); // BI_RGB
  Put32(out, std::uint32_t(imageSize));
  Put32(out, 2835); // 72 dpi
  Put32(out, 2835);
  Put32(out, 0); // all palette entries used
  Put32(out, 0);
  return out;
}

} // namespace

std::vector<std::uint8_t> EncodeBmp24(const Image& image) {
  std::vector<std::uint8_t> out = Headers(image.width, image.height, 24, 0);
  // At width 5 this is 16 - 15 = 1 byte.
  const int padding = RowStride(image.width, 24) - image.width * 3;
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgb c = image.at(x, y);
      out.insert(out.end(), {c.b, c.g, c.r});
    }
    out.insert(out.end(), std::size_t(padding), 0);
  }
  return out;
}

std::vector<std::uint8_t> EncodeBmpIndexed(const IndexedImage& image, int bitsPerPixel) {
  const int entries = 1 << bitsPerPixel;
  if (bitsPerPixel != 4 && bitsPerPixel != 8)
    throw std::invalid_argument("indexed BMPs are 4 or 8 bits");
  if (int(image.palette.size()) > entries)
    throw std::invalid_argument("palette too large for the depth");
  std::vector<std::uint8_t> out = Headers(image.width, image.height, bitsPerPixel, entries);
  // The header's zero colour count means a full table for the depth, so a shorter palette is
  // filled up with default colours; otherwise the pixel offset would be wrong.
  for (int i = 0; i < entries; ++i) {
    const Rgb c = i < int(image.palette.size()) ? image.palette[std::size_t(i)] : Rgb{};
    out.insert(out.end(), {c.b, c.g, c.r, 0});
  }
  const int stride = RowStride(image.width, bitsPerPixel);
  for (int y = image.height - 1; y >= 0; --y) {
    // Starts zeroed because 4-bit pixels are ORed in, and the unused tail serves as padding.
    std::vector<std::uint8_t> row(std::size_t(stride), 0);
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t index = image.indices[std::size_t(y) * image.width + x];
      // At 4 bits the left pixel of each pair takes the high half: x = 4 and x = 5 share byte 2.
      if (bitsPerPixel == 8)
        row[std::size_t(x)] = index;
      else
        row[std::size_t(x / 2)] |= std::uint8_t(x % 2 == 0 ? index << 4 : index);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  // A failed open leaves the stream in a failed state, so the check after the write catches that
  // too.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

} // namespace artwork
