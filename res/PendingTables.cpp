// The tables not written yet, all empty; each moves to a file of its own when it is written.
#include "res/ResourceTables.h"

namespace res {

std::span<const platform::IconResource> Icons() {
  return {};
}
std::span<const platform::StringResource> Strings() {
  return {};
}
std::span<const platform::MenuResource> Menus() {
  return {};
}
std::span<const platform::AccelTable> Accelerators() {
  return {};
}
std::span<const platform::ToolBarResource> ToolBars() {
  return {};
}
std::span<const platform::DialogTemplate> Dialogs() {
  return {};
}
const platform::VersionInfo* Version() {
  return nullptr;
}

} // namespace res
