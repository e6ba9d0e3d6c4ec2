// CCardCache: the blocks recent DrawCard calls drew, each kept with the resource bytes it was
// drawn from, so a repaint copies a block instead of decoding and turning the picture again.
#pragma once

#include "platform/gdi/Bitmap.h"

#include <cstdint>
#include <span>
#include <vector>

class CCardCache {
public:
  using Bytes = std::span<const std::uint8_t>;

  // The block drawn for this picture and transform from exactly these bytes, else nullptr. The
  // pointer holds until the next Store.
  CBitmap* Find(int bitmap, int transform, Bytes picture, Bytes canvas);
  void Store(int bitmap, int transform, Bytes picture, Bytes canvas, Surface block);

private:
  struct Entry {
    int bitmap;
    int transform;
    std::vector<std::uint8_t> picture;
    std::vector<std::uint8_t> canvas;
    CBitmap block;
    std::uint64_t lastUse;
  };

  // A paint of the spread uses at most twelve blocks; room for a few paints of different cards.
  static constexpr std::size_t kCapacity = 32;

  std::vector<Entry> entries_;
  std::uint64_t clock_ = 0;
};
