// A journaled reading as a JSON object: the one shape the journal keeps and quorvel-cli prints.
#pragma once

#include "deck/Journal.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace journal {

// {"schema", "time", "seed", "subject", "question", "cards": [{"position", "card", "reversed"}],
// "version"}; a subject or question that is absent is null.
nlohmann::json ToJson(const Reading& reading);
// None for an object that is not a whole, well-formed reading.
std::optional<Reading> FromJson(const nlohmann::json& object);

} // namespace journal
