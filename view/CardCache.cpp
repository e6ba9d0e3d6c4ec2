// CCardCache: lookup by number and transform, checked against the bytes; the oldest goes first.
#include "view/CardCache.h"

#include <algorithm>

namespace {

bool Same(const std::vector<std::uint8_t>& kept, CCardCache::Bytes now) {
  return std::equal(kept.begin(), kept.end(), now.begin(), now.end());
}

} // namespace

CBitmap* CCardCache::Find(int bitmap, int transform, Bytes picture, Bytes canvas) {
  for (Entry& entry : entries_) {
    if (entry.bitmap != bitmap || entry.transform != transform) continue;
    // Resources can change under the same number (a test installs its own), so compare bytes.
    if (!Same(entry.picture, picture) || !Same(entry.canvas, canvas)) return nullptr;
    entry.lastUse = ++clock_;
    return &entry.block;
  }
  return nullptr;
}

void CCardCache::Store(int bitmap, int transform, Bytes picture, Bytes canvas, Surface block) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    return entry.bitmap == bitmap && entry.transform == transform;
  });
  if (it == entries_.end() && entries_.size() >= kCapacity)
    it = std::min_element(entries_.begin(), entries_.end(),
                          [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
  Entry entry{bitmap,
              transform,
              {picture.begin(), picture.end()},
              {canvas.begin(), canvas.end()},
              CBitmap(std::move(block)),
              ++clock_};
  if (it == entries_.end())
    entries_.push_back(std::move(entry));
  else
    *it = std::move(entry);
}
