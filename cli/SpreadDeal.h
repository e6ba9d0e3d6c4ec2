// A reading dealt as the program deals it: on the C runtime's random numbers, seeded with a
// given clock second, left on theDeck as a finished spread; or a recorded reading laid out again.
#pragma once

#include "deck/Journal.h"

#include <ctime>
#include <optional>

namespace cli {

// Deals on theDeck with the subject card (none: the blank slot, as the program does when no
// subject was chosen) and reveals every position. The reading as the journal keeps it, at `now`.
journal::Reading DealSpread(std::int64_t seed, std::optional<catalogue::CardIndex> subject,
                            std::time_t now);

// Leaves theDeck holding the recorded cards, as the deal would have left them, every position
// revealed: what the spread's picture is painted from.
void LaySpread(const journal::Reading& reading);

} // namespace cli
