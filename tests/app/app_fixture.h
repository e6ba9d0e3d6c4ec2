// Helpers for the shell's tests: the program's resources with a picture left out, and the
// picture a bitmap resource decodes to.
#pragma once

#include "platform/base/Resources.h"
#include "platform/gdi/Bitmap.h"
#include "res/ProgramResources.h"

#include <vector>

namespace apptest {

// The program's resources without one bitmap; installed for as long as the object lives.
class ResourcesWithout {
public:
  explicit ResourcesWithout(int bitmapId) {
    const auto& program = res::ProgramResources();
    for (const auto& bitmap : program.bitmaps) {
      if (bitmap.id != bitmapId) bitmaps_.push_back(bitmap);
    }
    set_ = program;
    set_.bitmaps = bitmaps_;
    scope_.emplace(set_);
  }

private:
  std::vector<platform::BitmapResource> bitmaps_;
  platform::ResourceSet set_;
  std::optional<platform::ScopedResourceSet> scope_;
};

inline Surface PictureOf(UINT bitmapId) {
  CBitmap bitmap;
  if (!bitmap.LoadBitmap(bitmapId)) return {};
  return *bitmap.GetSurface();
}

} // namespace apptest
