// Keeping a finished reading in the journal, unless the profile says not to.
#pragma once

#include "deck/Journal.h"

#include <string>
#include <string_view>

class CCardDeck;

struct KeptReading {
  journal::Reading reading; // as the journal has it, or would have had it
  std::string failure;      // empty when it was kept (or keeping is off); else what to tell
};

// Appends the reading the deck holds to the journal, with the question it was asked about (empty:
// none). The failure is empty when it was kept (or keeping is turned off by [Journal] Keep=0);
// else the sentence that tells the user it was not.
KeptReading KeepReading(const CCardDeck& deck, std::string_view question = {});
