// The reading's JSON object, written whole and read back only when every field is as written.
#include "deck/JournalJson.h"

#include <algorithm>
#include <limits>
#include <span>

namespace journal {
namespace {

using nlohmann::json;

std::optional<catalogue::CardIndex> CardNamed(std::string_view name) {
  const auto* found = std::ranges::find(catalogue::kCardNames, name);
  if (found == catalogue::kCardNames.end()) return std::nullopt;
  return static_cast<catalogue::CardIndex>(found - catalogue::kCardNames.begin());
}

const json* Field(const json& object, const char* name) {
  const auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}

// Lines from before the schema was recorded have none; a later schema is another shape.
bool KnownSchema(const json* schema) {
  return !schema || (schema->is_number_integer() && *schema == kSchema);
}

// Before questions were recorded there was no field; null is the same as none.
std::optional<std::string> QuestionIn(const json* question) {
  if (!question || question->is_null()) return std::string();
  if (!question->is_string()) return std::nullopt;
  return question->get<std::string>();
}

bool ReadCards(const json& cards, Reading& reading) {
  if (!cards.is_array() || cards.size() != catalogue::kPositionCount) return false;
  for (std::size_t k = 0; k < reading.cards.size(); ++k) {
    const json& c = cards[k];
    if (!c.is_object()) return false;
    const json* position = Field(c, "position");
    const json* card = Field(c, "card");
    const json* reversed = Field(c, "reversed");
    if (!position || *position != k + 1 || !card || !card->is_string() || !reversed ||
        !reversed->is_boolean()) {
      return false;
    }
    const auto index = CardNamed(card->get<std::string>());
    // A deal never gives a card twice, nor the subject card.
    if (!index || *index == reading.subject ||
        std::ranges::any_of(std::span(reading.cards).first(k),
                            [&](const DealtCard& before) { return before.card == *index; })) {
      return false;
    }
    reading.cards[k] = {*index, reversed->get<bool>()};
  }
  return true;
}

} // namespace

json ToJson(const Reading& reading) {
  json cards = json::array();
  for (std::size_t k = 0; k < reading.cards.size(); ++k) {
    cards.push_back({{"position", k + 1},
                     {"card", catalogue::kCardNames[reading.cards[k].card]},
                     {"reversed", reading.cards[k].reversed}});
  }
  return {
      {"schema", kSchema},
      {"time", reading.time},
      {"seed", reading.seed},
      {"subject", reading.subject ? json(catalogue::kCardNames[*reading.subject]) : json(nullptr)},
      {"question", reading.question.empty() ? json(nullptr) : json(reading.question)},
      {"cards", std::move(cards)},
      {"version", reading.version},
  };
}

std::optional<Reading> FromJson(const json& object) {
  if (!object.is_object() || !KnownSchema(Field(object, "schema"))) return std::nullopt;
  const json* time = Field(object, "time");
  const json* seed = Field(object, "seed");
  const json* subject = Field(object, "subject");
  const json* cards = Field(object, "cards");
  const json* version = Field(object, "version");
  auto question = QuestionIn(Field(object, "question"));
  // A seed is what the deal takes from the clock; anything else was never written by a deal.
  if (!time || !time->is_string() || !seed || !seed->is_number_unsigned() ||
      seed->get<std::uint64_t>() > std::numeric_limits<Seed>::max() || !subject ||
      !(subject->is_null() || subject->is_string()) || !cards || !version ||
      !version->is_string() || !question) {
    return std::nullopt;
  }
  Reading reading;
  reading.time = time->get<std::string>();
  reading.seed = seed->get<Seed>();
  if (subject->is_string()) {
    reading.subject = CardNamed(subject->get<std::string>());
    if (!reading.subject) return std::nullopt;
  }
  if (!ReadCards(*cards, reading)) return std::nullopt;
  reading.version = version->get<std::string>();
  reading.question = std::move(*question);
  return reading;
}

} // namespace journal
