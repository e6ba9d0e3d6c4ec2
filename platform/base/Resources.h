// Finding resources by number in the set the program (or a test) has installed.
#pragma once

#include "platform/base/ResourceTypes.h"

#include <optional>
#include <string>

namespace platform {

// Installs the program's resources; nullptr leaves none. Lookups in an empty set find nothing.
void AfxSetResourceSet(const ResourceSet* set);
const ResourceSet& AfxGetResourceSet();

// Each gives nothing (an empty span, nullptr or no value) for a number it does not hold.
std::span<const std::uint8_t> AfxFindBitmap(int id);
std::span<const std::uint8_t> AfxFindDoubleBitmap(int id);
// After a picture's bytes are decoded: where the installed set's pictures are its executable's
// image, no page of any picture stays in the process's memory (the kernel maps pages beside
// the ones read as well).
void AfxReleasePictureBytes();
std::span<const std::uint8_t> AfxFindIcon(int id, int size);
std::optional<std::string_view> AfxFindString(UINT id);
const MenuResource* AfxFindMenu(int id);
const AccelTable* AfxFindAccelerators(int id);
const ToolBarResource* AfxFindToolBar(int id);
const DialogTemplate* AfxFindDialog(int id);
// The product version as dotted numbers ("1.0.0.1"); empty when the set has no version block.
std::string AfxGetProductVersion();

// A number that changes whenever a picture under some number may have changed: another set
// installed, or pictures replaced (AfxNotePicturesChanged). What is kept of a picture is kept
// with the number it was made at.
std::uint64_t AfxGetPictureGeneration();
void AfxNotePicturesChanged();

// Puts a set in place for as long as this object lives (tests).
class ScopedResourceSet {
public:
  explicit ScopedResourceSet(const ResourceSet& set);
  ~ScopedResourceSet();
  ScopedResourceSet(const ScopedResourceSet&) = delete;
  ScopedResourceSet& operator=(const ScopedResourceSet&) = delete;

private:
  const ResourceSet* previous_;
};

} // namespace platform
