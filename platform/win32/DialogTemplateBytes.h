// Our dialog templates as the system's in-memory DLGTEMPLATE, so that the dialog manager lays
// them out in its own dialog units and font.
#pragma once

#include "platform/base/ResourceTypes.h"

#include <cstdint>
#include <vector>

namespace platform::win32 {

inline constexpr DWORD DS_SETFONT = 0x0040;
inline constexpr DWORD BS_RADIOBUTTON = 0x0004;

// The template with its items, DWORD-aligned as CreateDialogIndirect reads it. The dialog is made
// hidden (the framework shows it), and radio buttons check only when the framework says so.
std::vector<std::uint8_t> DialogTemplateBytes(const DialogTemplate& dialog);

} // namespace platform::win32
