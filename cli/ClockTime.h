// A moment as a person writes it: "2026-12-18 21:05:09" in local time, or with its offset from UTC
// ("+01:00", "Z"), a "T" or a blank between the date and the time, as the journal writes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace cli {

// The seconds since 1970 of that moment; none for text that is no such moment.
std::optional<std::int64_t> SecondsAt(std::string_view text);

} // namespace cli
