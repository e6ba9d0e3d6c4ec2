// Texts between the framework and wxString.
#include "platform/wx/Text.h"

#include "platform/base/Utf8.h"

namespace platform::wx {

wxString ToWx(std::string_view text) {
  const std::string showable = ShowableUtf8(text);
  return wxString::FromUTF8(showable.data(), showable.size());
}

std::string FromWx(const wxString& text) {
  return text.utf8_string();
}

} // namespace platform::wx
