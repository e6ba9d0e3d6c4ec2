// Asking for the subject card in a terminal, as the two subject dialogs ask for it.
#pragma once

#include "deck/Catalogue.h"

#include <istream>
#include <optional>
#include <ostream>

namespace cli {

// The suit, then the court, each offered with the descriptions of its dialog; a choice by number
// or name, the texts wrapped to `width` columns. None when the input ends first.
std::optional<catalogue::CardIndex> AskSubject(std::istream& in, std::ostream& out, int width);

} // namespace cli
