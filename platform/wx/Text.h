// Texts between the framework (single-byte strings, UTF-8 on this system) and wxString.
#pragma once

#include "platform/base/Types.h"

#include <string>
#include <string_view>

#include <wx/string.h>

namespace platform::wx {

// For showing: a byte that is not part of UTF-8 (a file name's, say) shows as U+FFFD.
wxString ToWx(std::string_view text);
std::string FromWx(const wxString& text);

} // namespace platform::wx
