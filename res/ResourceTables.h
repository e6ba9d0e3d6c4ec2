// The program's resource tables, one function per kind, each defined in a file of its own.
#pragma once

#include "platform/base/ResourceTypes.h"

#include <span>

namespace res {

std::span<const platform::BitmapResource> Bitmaps(); // generated from res/pictures/
namespace twice {
std::span<const platform::BitmapResource> Bitmaps(); // generated from res/pictures/2x/
}
std::span<const platform::IconResource> Icons();
std::span<const platform::StringResource> Strings();
std::span<const platform::MenuResource> Menus();
std::span<const platform::AccelTable> Accelerators();
std::span<const platform::ToolBarResource> ToolBars();
std::span<const platform::DialogTemplate> Dialogs();
const platform::VersionInfo* Version();

} // namespace res
