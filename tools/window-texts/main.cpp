// The end-to-end tests' eyes on a Windows program under wine: the texts of the standard controls
// of the visible windows whose title starts with the argument, one a line, as the controls tell
// another program (see platform/win32/native/ControlTexts.h).
#include "platform/win32/native/ControlTexts.h"

#include <cstdio>

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window-texts TITLE-PREFIX\n");
    return 2;
  }
  for (const std::string& line : platform::win32::native::ControlTexts(argv[1]))
    std::printf("%s\n", line.c_str());
  return 0;
}
