// CCardCache: the blocks recent paints drew, so a repaint copies a block instead of decoding and
// turning the picture again. The application keeps one for every spread window: they all show the
// one deck. It keeps what the last two paints drew (a spread on screen and one on paper, or at
// another screen's scale): a card turned over or dealt anew is not drawn again. What it keeps was
// drawn from the pictures as they were at one picture generation; when pictures may have changed
// it starts afresh.
#pragma once

#include "platform/gdi/Bitmap.h"

#include <cstdint>
#include <vector>

class CCardCache {
public:
  // A paint begins: the blocks that neither of the two paints before it used go.
  void BeginPaint();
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
    std::uint64_t lastPaint;
  };

  void ForgetIfChanged();

  // A paint of the spread uses at most twelve blocks; room for more than two such paints.
  static constexpr std::size_t kCapacity = 32;
  static constexpr std::uint64_t kPaintsKept = 2;

  std::vector<Entry> entries_;
  std::uint64_t clock_ = 0;
  std::uint64_t paint_ = 0;
  std::uint64_t generation_ = 0;
};
