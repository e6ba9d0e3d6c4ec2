// Text read from a file, made safe to show on a terminal: what the file holds must never colour,
// move or retitle the user's terminal.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// Control characters (C0, DEL, and C1 in UTF-8) shown as "\x1b", "\x7f", "\u009b"; a backslash
// as "\\", so that an escape in the file is told from one made here. Other text as it is.
std::string Printable(std::string_view text);

} // namespace cli
