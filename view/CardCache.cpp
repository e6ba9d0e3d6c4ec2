// CCardCache: lookup by number, transform and scale; the oldest goes first, and what recent
// paints left out goes at the next.
#include "view/CardCache.h"

#include "platform/base/Resources.h"

#include <algorithm>

void CCardCache::ForgetIfChanged() {
  const std::uint64_t now = platform::AfxGetPictureGeneration();
  if (generation_ == now) return;
  // Blocks handed out earlier by Find or Store end here, so even a Find can invalidate them.
  entries_.clear();
  generation_ = now;
}

void CCardCache::BeginPaint() {
  ++paint_;
  // With paint_ now 5, a block last used in paint 3 stays (3 + 2 is not below 5) and one from
  // paint 2 goes.
  std::erase_if(entries_,
                [this](const Entry& entry) { return entry.lastPaint + kPaintsKept < paint_; });
}

CBitmap* CCardCache::Find(int bitmap, int transform, double scale) {
  ForgetIfChanged();
  for (Entry& entry : entries_) {
    if (entry.bitmap != bitmap || entry.transform != transform || entry.scale != scale) continue;
    // A hit renews both marks: lastUse guards against eviction when full, lastPaint against the
    // purge in BeginPaint.
    entry.lastUse = ++clock_;
    entry.lastPaint = paint_;
    return &entry.block;
  }
  return nullptr;
}

CBitmap& CCardCache::Store(int bitmap, int transform, Surface block) {
  ForgetIfChanged();
  // Read before the block is moved from below.
  const double scale = block.scale;
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    return entry.bitmap == bitmap && entry.transform == transform && entry.scale == scale;
  });
  // A block with the same key is replaced even when full, so no key appears twice; otherwise the
  // least recently used gives way.
  if (it == entries_.end() && entries_.size() >= kCapacity)
    it = std::min_element(entries_.begin(), entries_.end(),
                          [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
  Entry entry{bitmap, transform, scale, CBitmap(std::move(block)), ++clock_, paint_};
  if (it == entries_.end()) {
    entries_.push_back(std::move(entry));
    return entries_.back().block;
  }
  *it = std::move(entry);
  return it->block;
}
