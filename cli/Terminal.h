// What quorvel-cli knows of its terminal, and text wrapped to its width.
#pragma once

#include "cli/Options.h"

#include <string>
#include <string_view>

namespace cli {

struct Terminal {
  bool input = false;  // standard input is a terminal: the subject can be asked for
  bool output = false; // standard output is a terminal: text is wrapped and headings stand out
  int width = 80;      // of the output terminal
  int height = 24;
  bool color = false; // emphasis is wanted: on a terminal, unless told otherwise
};

Terminal DetectTerminal();

// Whether to colour: `always` and `never` as said; `auto` on a terminal unless NO_COLOR is set (to
// anything but nothing) or TERM is dumb.
bool WantsColor(Color choice, bool output);

// The text broken at blanks into lines of at most `width` characters (a longer word stands
// alone), every line but the first indented by `indent` blanks; each line ends in "\n".
std::string Wrap(std::string_view text, int width, int indent);

} // namespace cli
