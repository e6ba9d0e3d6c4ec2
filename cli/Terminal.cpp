// Terminal detection through isatty and TIOCGWINSZ, and word wrapping.
#include "cli/Terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace cli {

Terminal DetectTerminal() {
  Terminal t;
  t.input = isatty(STDIN_FILENO) == 1;
  t.output = isatty(STDOUT_FILENO) == 1;
  winsize size{};
  // A terminal may report 0 columns when its size is unknown; then, as when output is redirected,
  // COLUMNS decides the width and the height stays at its default.
  if (t.output && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
    t.width = size.ws_col;
    if (size.ws_row > 0) t.height = size.ws_row;
  } else if (const char* columns = std::getenv("COLUMNS"); columns && std::atoi(columns) > 0) {
    t.width = std::atoi(columns);
  }
  return t;
}

bool WantsColor(Color choice, bool output) {
  if (choice != Color::Auto) return choice == Color::Always;
  const char* noColor = std::getenv("NO_COLOR");
  const char* term = std::getenv("TERM");
  return output && !(noColor && *noColor) && !(term && std::string_view(term) == "dumb");
}

std::string Wrap(std::string_view text, int width, int indent) {
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    // After the last word find gives npos; cut to the text's size, it ends the loop.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    words.push_back(text.substr(start, end - start));
    at = end;
  }
  std::string out;
  std::string line;
  const std::string margin(static_cast<std::size_t>(std::max(indent, 0)), ' ');
  for (std::string_view word : words) {
    const std::size_t room = static_cast<std::size_t>(std::max(width, 1));
    // The 1 is the blank before the word: at width 10, "three" and "card" just fit, while "three"
    // and "cards" need 11 and break. The margin is already in `line`, so it counts towards the
    // width.
    if (!line.empty() && line.size() + 1 + word.size() > room) {
      out += line + "\n";
      line = margin;
    }
    if (!line.empty() && line != margin) line += ' ';
    line += word;
  }
  // Text that is empty or all blanks gives an empty string, not an empty line; ChoiceLine relies
  // on this.
  if (!line.empty() && line != margin) out += line + "\n";
  return out;
}

} // namespace cli
