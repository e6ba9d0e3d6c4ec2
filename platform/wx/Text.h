// Texts between the framework (single-byte strings, UTF-8 on this system) and wxString.
#pragma once

#include "platform/base/Types.h"

#include <string>
#include <string_view>

#include <wx/string.h>

namespace platform::wx {

// UTF-8 when the bytes are UTF-8, else each byte as Latin-1, so no text is ever lost.
wxString ToWx(std::string_view text);
std::string FromWx(const wxString& text);

} // namespace platform::wx
