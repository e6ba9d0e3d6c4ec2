// Escaping control characters for the terminal.
#include "cli/Printable.h"

#include <cstdio>

namespace cli {

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  char escaped[16];
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Without the cast a signed char would make bytes from 0x80 up negative, and they would pass
    // the test for c < 0x20.
    const auto c = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (c == '\\') {
      out += "\\\\";
    } else if (c < 0x20 || c == 0x7f) {
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    } else if (c == 0xc2 && next >= 0x80 && next <= 0x9f) { // U+0080 to U+009F
      std::snprintf(escaped, sizeof escaped, "\\u%04x", next);
      out += escaped;
      // The second byte is already part of the escape; copied as well, it would stand alone as
      // broken UTF-8.
      ++i;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

} // namespace cli
