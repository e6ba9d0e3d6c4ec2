// CCardCache: the blocks a view's recent paints drew, so a repaint copies a block instead of
// decoding and turning the picture again. What it keeps was drawn from the pictures as they were
// at one picture generation; when pictures may have changed it starts afresh.
#pragma once

#include "platform/gdi/Bitmap.h"

#include <cstdint>
#include <vector>

class CCardCache {
public:
  // The block drawn for this picture, transform and screen scale, else nullptr. The pointer
  // holds until the next Store.
  CBitmap* Find(int bitmap, int transform, double scale);
  // Keeps the block (drawn at its own scale) in place of the oldest where full; gives it back.
  CBitmap& Store(int bitmap, int transform, Surface block);

private:
  struct Entry {
    int bitmap;
    int transform;
    double scale;
    CBitmap block;
    std::uint64_t lastUse;
  };

  void ForgetIfChanged();

  // A paint of the spread uses at most twelve blocks; a few more for cards that come and go.
  static constexpr std::size_t kCapacity = 16;

  std::vector<Entry> entries_;
  std::uint64_t clock_ = 0;
  std::uint64_t generation_ = 0;
};
