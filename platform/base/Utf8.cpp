// UTF-8 as this system's texts use it.
#include "platform/base/Utf8.h"

namespace platform {

// Checks and repairs UTF-8 one sequence at a time: the lead byte sets the length, then the bytes
// after it are tested. ASCII gives 0 here just as malformed bytes do, so ShowableUtf8 must take
// ASCII out first.
std::size_t Utf8SequenceLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  // C0 and C1 could only begin overlong forms, and 80 to BF only continue a sequence.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  }
  if (length == 0 || text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  if (lead == 0xE0 && byte(1) < 0xA0) return 0; // overlong
  if (lead == 0xED && byte(1) > 0x9F) return 0; // a surrogate
  if (lead == 0xF0 && byte(1) < 0x90) return 0; // overlong
  if (lead == 0xF4 && byte(1) > 0x8F) return 0; // past U+10FFFF
  return length;
}

std::string ShowableUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    std::size_t length = 1;
    if (static_cast<unsigned char>(text.front()) < 0x80) {
      out += text.front();
    } else if ((length = Utf8SequenceLength(text)) > 0) {
      out += text.substr(0, length);
    } else {
      // One bad byte is replaced and reading resumes at the next, so E2 82 41 becomes two U+FFFD
      // and "A".
      out += "\xEF\xBF\xBD";
      length = 1;
    }
    text.remove_prefix(length);
  }
  return out;
}

} // namespace platform
