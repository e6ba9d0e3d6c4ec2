// What the standard controls of another program's windows tell any program that asks: the
// Windows end-to-end tests' eyes (tools/window-texts), never linked into the program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::win32::native {

// Of the visible windows whose title starts with `titlePrefix`, every list box's entries, every
// edit line's text and every button's place on the screen, one a line: "list\t<entry>",
// "edit\t<text>", "button\t<x> <y> <width> <height>\t<text>".
std::vector<std::string> ControlTexts(std::wstring_view titlePrefix);

} // namespace platform::win32::native
