// Texts between the framework and wxString.
#include "platform/wx/Text.h"

namespace platform::wx {

wxString ToWx(std::string_view text) {
  if (text.empty()) return {};
  wxString utf8 = wxString::FromUTF8(text.data(), text.size());
  if (!utf8.empty()) return utf8;
  return wxString(text.data(), wxConvISO8859_1, text.size());
}

std::string FromWx(const wxString& text) {
  return text.utf8_string();
}

} // namespace platform::wx
