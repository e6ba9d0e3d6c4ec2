// The subject dialogs' choices as terminal questions, their texts taken from the templates.
#include "cli/Prompt.h"

#include "cli/Terminal.h"
#include "platform/base/Resources.h"
#include "res/resource.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace cli {
namespace {

struct Choice {
  std::string name;        // the radio button's text
  std::string description; // the text beside it
  int value;               // the Suit or CourtRank it stands for
  int y;                   // the button's place in its dialog
};

// A dialog's radio buttons with the text standing nearest each of them, top to bottom.
std::vector<Choice> ChoicesOf(int dialogId, const std::vector<std::pair<int, int>>& values) {
  const platform::DialogTemplate* dialog = platform::AfxFindDialog(dialogId);
  std::vector<Choice> choices;
  if (!dialog) return choices;
  // A control id the dialog does not hold is passed over, so the result can be shorter than
  // `values`.
  for (const auto& [controlId, value] : values) {
    const auto button =
        std::ranges::find(dialog->controls, controlId, &platform::DialogControl::id);
    if (button == dialog->controls.end()) continue;
    const platform::DialogControl* nearest = nullptr;
    for (const platform::DialogControl& c : dialog->controls) {
      if (c.controlClass != platform::ControlClass::Static || c.text.empty()) continue;
      // The distance is measured by height alone. The strict comparison keeps the earlier control
      // on a tie: for a button at y 40, texts at 30 and 50 are equally near, and the one listed
      // first in the template wins.
      if (!nearest || std::abs(c.y - button->y) < std::abs(nearest->y - button->y)) nearest = &c;
    }
    choices.push_back(
        {std::string(button->text), nearest ? std::string(nearest->text) : "", value, button->y});
  }
  // The numbers the user types come from this order, so they follow the dialog from top to bottom,
  // whatever order `values` was written in.
  std::ranges::sort(choices, {}, &Choice::y);
  return choices;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char above 0x7f may give.
std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// "  1  cups       Represents ...", the description wrapped under itself.
std::string ChoiceLine(std::size_t number, const Choice& choice, int width) {
  std::string line = "  " + std::to_string(number) + "  " + choice.name;
  // Descriptions start at column 16, or one blank after a longer name: "  1  " and a four-letter
  // name make 9 characters, padded to 16, while a line of 18 becomes 19.
  line.resize(std::max<std::size_t>(line.size() + 1, 16), ' ');
  const int margin = static_cast<int>(line.size());
  // At least 20 columns are kept for the description, so on a very narrow terminal the lines run
  // past `width` instead of breaking at nearly every word.
  const std::string wrapped = Wrap(choice.description, std::max(width - margin, 20), 0);
  // Wrap ends each line in a newline, so the find below always succeeds. The first piece follows
  // the name directly; later ones get the margin.
  for (std::size_t at = 0; at < wrapped.size();) {
    const std::size_t end = wrapped.find('\n', at);
    if (at > 0) line += std::string(static_cast<std::size_t>(margin), ' ');
    line += wrapped.substr(at, end - at + 1);
    at = end + 1;
  }
  // An empty description wraps to nothing and the loop adds no newline, so it is added here.
  return wrapped.empty() ? line + "\n" : line;
}

// Gives the chosen entry's `value`, not the number typed. A wrong answer repeats the question but
// not the caption and list; only the end of input gives none.
std::optional<int> Ask(std::istream& in, std::ostream& out, int dialogId, const char* question,
                       const std::vector<Choice>& choices, int width) {
  if (const auto* dialog = platform::AfxFindDialog(dialogId))
    out << Wrap(dialog->caption, width, 0);
  for (std::size_t i = 0; i < choices.size(); ++i)
    out << ChoiceLine(i + 1, choices[i], width);
  for (;;) {
    // The flush puts the question on the screen before getline waits, as it has no newline to end
    // it.
    out << question << " (1-" << choices.size() << " or a name): " << std::flush;
    std::string answer;
    if (!std::getline(in, answer)) {
      out << "\n"; // the end of input (Ctrl+D) leaves the cursor on the question's line
      return std::nullopt;
    }
    answer.erase(0, answer.find_first_not_of(' '));
    // For an answer of blanks alone the line above has emptied the string; here npos + 1 wraps to
    // 0, and erasing from 0 is valid on an empty string.
    answer.erase(answer.find_last_not_of(' ') + 1);
    for (std::size_t i = 0; i < choices.size(); ++i) {
      // The number is compared as text, so "2" matches but "02" does not, and no input can
      // overflow a conversion.
      if (answer == std::to_string(i + 1) || Lower(answer) == Lower(choices[i].name))
        return choices[i].value;
    }
    out << Wrap("You must pick one to continue!", width, 0); // as the dialog's OK says it
  }
}

} // namespace

std::optional<catalogue::CardIndex> AskSubject(std::istream& in, std::ostream& out, int width) {
  const auto suits = ChoicesOf(IDD_SUIT, {{IDC_CUPS, catalogue::Cups},
                                          {IDC_WANDS, catalogue::Wands},
                                          {IDC_PENTACLES, catalogue::Pentacles},
                                          {IDC_SWORDS, catalogue::Swords}});
  const auto courts = ChoicesOf(IDD_COURT, {{IDC_PAGE, catalogue::Page},
                                            {IDC_KNIGHT, catalogue::Knight},
                                            {IDC_QUEEN, catalogue::Queen},
                                            {IDC_KING, catalogue::King}});
  // The court is asked for only once a suit is chosen; input ending at either question gives no
  // card at all.
  const auto suit = Ask(in, out, IDD_SUIT, "Suit", suits, width);
  if (!suit) return std::nullopt;
  out << "\n";
  const auto court = Ask(in, out, IDD_COURT, "Subject", courts, width);
  if (!court) return std::nullopt;
  return catalogue::CourtCard(*suit, *court);
}

} // namespace cli
