// UTF-8 as this system's texts use it: file names are bytes that are usually, not always, UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The length of the well-formed UTF-8 sequence of more than one byte at the start of `text`
// (no overlong forms, no surrogates, nothing past U+10FFFF), or 0 if none starts there.
std::size_t Utf8SequenceLength(std::string_view text);

// `text` with each byte that is not part of well-formed UTF-8 replaced by U+FFFD, for showing.
std::string ShowableUtf8(std::string_view text);

} // namespace platform
