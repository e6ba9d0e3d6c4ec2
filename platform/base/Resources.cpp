// Resource lookups by number.
#include "platform/base/Resources.h"

#include "platform/base/MappedPages.h"

#include <algorithm>
#include <functional>

namespace platform {
namespace {

// Serves each lookup by a linear search of the one set `installed` points to, or of `emptySet`
// when that is null, so callers get a valid reference either way. Installing a set also works out
// the byte range its pictures span and raises the picture generation, by which anything made from
// a picture can be told to be stale. Only the pointer is kept: the set and its tables must outlive
// both their installation and the spans, views and pointers handed out.
const ResourceSet emptySet{};
const ResourceSet* installed = nullptr;
std::uint64_t pictureGeneration = 0;
std::span<const std::uint8_t> pictureImage; // from the first picture's bytes to the last's

// One range from the lowest picture byte to the highest over both tables, whatever lies between
// included: 10 bytes at address 100 and 20 at 200 give 100 up to 220.
std::span<const std::uint8_t> PictureImage(const ResourceSet& set) {
  if (!set.picturesInImage) return {};
  const std::uint8_t* first = nullptr;
  const std::uint8_t* last = nullptr;
  for (auto table : {set.bitmaps, set.doubleBitmaps}) {
    for (const BitmapResource& picture : table) {
      // An empty span's pointer may be null or point anywhere, so it must not stretch the range.
      if (picture.bytes.empty()) continue;
      const std::uint8_t* end = picture.bytes.data() + picture.bytes.size();
      // std::less orders pointers into different arrays, where a plain < is unspecified.
      if (!first || std::less<>{}(picture.bytes.data(), first)) first = picture.bytes.data();
      if (!last || std::less<>{}(last, end)) last = end;
    }
  }
  return first ? std::span(first, last) : std::span<const std::uint8_t>{};
}

// The first match wins when a number occurs twice; the pointer leads into the set's own table.
template <typename T, typename Match> const T* findIn(std::span<const T> items, Match match) {
  const auto it = std::find_if(items.begin(), items.end(), match);
  return it == items.end() ? nullptr : &*it;
}

template <typename T> const T* findById(std::span<const T> items, int id) {
  return findIn(items, [id](const T& item) { return item.id == id; });
}

} // namespace

void AfxSetResourceSet(const ResourceSet* set) {
  installed = set;
  // Worked out once, here, so tables changed after installation are not seen.
  pictureImage = set ? PictureImage(*set) : std::span<const std::uint8_t>{};
  AfxNotePicturesChanged();
}
const ResourceSet& AfxGetResourceSet() {
  return installed ? *installed : emptySet;
}

std::span<const std::uint8_t> AfxFindBitmap(int id) {
  const auto* found = findById(AfxGetResourceSet().bitmaps, id);
  return found ? found->bytes : std::span<const std::uint8_t>{};
}

std::span<const std::uint8_t> AfxFindDoubleBitmap(int id) {
  const auto* found = findById(AfxGetResourceSet().doubleBitmaps, id);
  return found ? found->bytes : std::span<const std::uint8_t>{};
}

void AfxReleasePictureBytes() {
  ReleaseMappedPages(pictureImage);
}

std::uint64_t AfxGetPictureGeneration() {
  return pictureGeneration;
}
void AfxNotePicturesChanged() {
  ++pictureGeneration;
}

std::span<const std::uint8_t> AfxFindIcon(int id, int size) {
  const auto* found = findIn(AfxGetResourceSet().icons, [&](const IconResource& icon) {
    // Only the exact size matches; no nearby size is offered instead.
    return icon.id == id && icon.size == size;
  });
  return found ? found->png : std::span<const std::uint8_t>{};
}

std::optional<std::string_view> AfxFindString(UINT id) {
  const auto* found =
      findIn(AfxGetResourceSet().strings, [id](const StringResource& s) { return s.id == id; });
  // No value means an unknown number, which stays distinct from a string whose text is empty.
  return found ? std::optional(found->text) : std::nullopt;
}

const MenuResource* AfxFindMenu(int id) {
  return findById(AfxGetResourceSet().menus, id);
}
const AccelTable* AfxFindAccelerators(int id) {
  return findById(AfxGetResourceSet().accelerators, id);
}
const ToolBarResource* AfxFindToolBar(int id) {
  return findById(AfxGetResourceSet().toolBars, id);
}
const DialogTemplate* AfxFindDialog(int id) {
  return findById(AfxGetResourceSet().dialogs, id);
}

// `previous_` must take the old pointer before the body replaces it. Nested scopes must end in
// reverse order, or an older set comes back too early.
ScopedResourceSet::ScopedResourceSet(const ResourceSet& set) : previous_(installed) {
  AfxSetResourceSet(&set);
}
ScopedResourceSet::~ScopedResourceSet() {
  // Going through the setter restores the picture range too, and the generation moves on rather
  // than back.
  AfxSetResourceSet(previous_);
}

std::string AfxGetProductVersion() {
  std::string version;
  if (const VersionInfo* info = AfxGetResourceSet().version) {
    for (int part : info->productVersion) {
      if (!version.empty()) version += '.';
      version += std::to_string(part);
    }
  }
  return version;
}

} // namespace platform
