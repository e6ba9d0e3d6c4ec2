// Test pictures: BMP bytes written from a surface, and a resource set that holds them.
#pragma once

#include "platform/base/Resources.h"
#include "platform/gdi/Surface.h"

#include <cstdint>
#include <map>
#include <vector>

namespace testpictures {

struct BmpOptions {
  int bits = 24;           // 1, 4, 8 or 24
  bool topDown = false;    // rows stored from the top (negative height)
  bool shortTable = false; // a colour table of only the colours used, counted in the header
};

// Throws std::invalid_argument when the picture has more colours than the depth can hold.
std::vector<std::uint8_t> EncodeBmp(const Surface& picture, BmpOptions options = {});

void PutU16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value);
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value);

// A picture whose every pixel tells where it is: red 0, green the column, blue the row. Pure
// red never occurs, and no two pixels share a colour while width and height stay below 256.
Surface PositionPicture(int width, int height);

// Bitmap resources by number, installed for as long as the object lives.
class PictureSet {
public:
  PictureSet() = default;
  PictureSet(const PictureSet&) = delete;
  PictureSet& operator=(const PictureSet&) = delete;
  // Replaces any picture of that number; the set stays installed.
  void Add(int id, std::vector<std::uint8_t> bytes);
  // The picture of that number at twice the size.
  void AddDouble(int id, std::vector<std::uint8_t> bytes);
  void Remove(int id);

private:
  void Install();

  std::map<int, std::vector<std::uint8_t>> bytes_;
  std::map<int, std::vector<std::uint8_t>> doubleBytes_;
  std::vector<platform::BitmapResource> table_;
  std::vector<platform::BitmapResource> doubleTable_;
  platform::ResourceSet set_;
  platform::ScopedResourceSet scope_{set_};
};

} // namespace testpictures
