// Test pictures: a small BMP writer and an installable set of bitmap resources.
#include "tests/platform/gdi_test_pictures.h"

#include <algorithm>
#include <stdexcept>

namespace testpictures {
namespace {

// Writes surfaces out as uncompressed BMP bytes and keeps such bytes installed as the program's
// bitmap resources. For depths below 24 bits, EncodeBmp takes its colour table from ColoursOf,
// which lists the picture's distinct colours in order of first appearance, so a pixel's place in
// that list is the index stored for it. PictureSet owns the encoded bytes by number, and each
// change to them ends in Install, which rebuilds the tables and announces the change.
std::vector<std::uint32_t> ColoursOf(const Surface& picture) {
  std::vector<std::uint32_t> colours;
  for (const auto pixel : picture.pixels)
    if (std::find(colours.begin(), colours.end(), pixel) == colours.end()) colours.push_back(pixel);
  return colours;
}

} // namespace

void PutU16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  bytes.at(at) = static_cast<std::uint8_t>(value);
  bytes.at(at + 1) = static_cast<std::uint8_t>(value >> 8);
}

// Low half first, so the value lands little-endian: 40 is stored as 28 00 00 00. The vector must
// already reach past the field, since at() throws rather than grows it.
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  PutU16(bytes, at, value & 0xFFFF);
  PutU16(bytes, at + 2, value >> 16);
}

std::vector<std::uint8_t> EncodeBmp(const Surface& picture, BmpOptions options) {
  const int bits = options.bits;
  std::vector<std::uint32_t> table;
  if (bits != 24) {
    table = ColoursOf(picture);
    const std::size_t limit = std::size_t{1} << bits;
    if (table.size() > limit) throw std::invalid_argument("too many colours for the depth");
    if (!options.shortTable) table.resize(limit, 0);
  }
  // Rows are padded to a multiple of four bytes: 3 pixels at 24 bits are 72 bits, and (72 + 31) /
  // 32 * 4 gives 12 bytes for 9 used.
  const std::size_t stride = (static_cast<std::size_t>(picture.width) * bits + 31) / 32 * 4;
  const std::size_t pixelsAt = 14 + 40 + 4 * table.size();
  std::vector<std::uint8_t> bytes(pixelsAt + stride * picture.height, 0);

  bytes[0] = 'B';
  bytes[1] = 'M';
  PutU32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
  PutU32(bytes, 10, static_cast<std::uint32_t>(pixelsAt));
  PutU32(bytes, 14, 40);
  PutU32(bytes, 18, static_cast<std::uint32_t>(picture.width));
  PutU32(bytes, 22, static_cast<std::uint32_t>(options.topDown ? -picture.height : picture.height));
  PutU16(bytes, 26, 1);
  PutU16(bytes, 28, static_cast<std::uint32_t>(bits));
  PutU32(bytes, 34, static_cast<std::uint32_t>(stride * picture.height));
  // Zero means a full table for the depth, which is what the resize above made.
  PutU32(bytes, 46, options.shortTable ? static_cast<std::uint32_t>(table.size()) : 0);
  for (std::size_t i = 0; i < table.size(); ++i)
    PutU32(bytes, 54 + 4 * i, table[i]);

  for (int y = 0; y < picture.height; ++y) {
    const int fileRow = options.topDown ? y : picture.height - 1 - y;
    std::uint8_t* row = bytes.data() + pixelsAt + stride * fileRow;
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t pixel = picture.at(x, y);
      if (bits == 24) {
        row[3 * x] = static_cast<std::uint8_t>(pixel);
        row[3 * x + 1] = static_cast<std::uint8_t>(pixel >> 8);
        row[3 * x + 2] = static_cast<std::uint8_t>(pixel >> 16);
        continue;
      }
      const auto index =
          static_cast<unsigned>(std::find(table.begin(), table.end(), pixel) - table.begin());
      const int perByte = 8 / bits;
      // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0.
      // The OR relies on the buffer starting zeroed.
      row[x / perByte] |= static_cast<std::uint8_t>(index << (8 - bits * (x % perByte + 1)));
    }
  }
  return bytes;
}

Surface PositionPicture(int width, int height) {
  Surface picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.at(x, y) = static_cast<std::uint32_t>((x << 8) | y);
  return picture;
}

void PictureSet::Add(int id, std::vector<std::uint8_t> bytes) {
  bytes_[id] = std::move(bytes);
  Install();
}

void PictureSet::AddDouble(int id, std::vector<std::uint8_t> bytes) {
  doubleBytes_[id] = std::move(bytes);
  Install();
}

void PictureSet::Remove(int id) {
  bytes_.erase(id);
  doubleBytes_.erase(id);
  Install();
}

// The maps may have moved or dropped bytes, so both tables are built afresh, in ascending number.
// The notice goes out last, once set_ has the new tables.
void PictureSet::Install() {
  table_.clear();
  for (const auto& [id, bytes] : bytes_)
    table_.push_back({id, bytes});
  doubleTable_.clear();
  for (const auto& [id, bytes] : doubleBytes_)
    doubleTable_.push_back({id, bytes});
  set_.bitmaps = table_;
  set_.doubleBitmaps = doubleTable_;
  platform::AfxNotePicturesChanged();
}

} // namespace testpictures
