// Keeping a finished reading in the journal, unless the profile says not to.
#pragma once

#include <string>
#include <string_view>

class CCardDeck;

// Appends the reading the deck holds to the journal, with the question it was asked about (empty:
// none). Empty when it was kept (or keeping is turned off by [Journal] Keep=0); else the sentence
// that tells the user it was not.
std::string KeepReading(const CCardDeck& deck, std::string_view question = {});
