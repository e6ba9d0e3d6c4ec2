// Parsing a local or offset time through the C library's own calendar (mktime, timegm).
#include "cli/ClockTime.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace cli {
namespace {

// Turns a written date and time into seconds since 1970. The text is split into calendar fields
// and an optional UTC offset, the C library converts the fields, and the result is converted back
// and compared with what was written. That round trip is what refuses a month 13 or an hour 25, so
// the split checks only the shape of the text and the range of the offset.
struct Written {
  std::tm tm{};
  std::optional<int> offsetMinutes; // none: local time
};

std::optional<Written> Split(std::string_view text) {
  Written w;
  char separator = 0;
  int used = 0;
  const std::string copy(text);
  // %n must count 19 characters, which refuses one-digit fields such as "2026-1-2" and makes
  // substr(19) below valid.
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &w.tm.tm_year, &w.tm.tm_mon,
                  &w.tm.tm_mday, &separator, &w.tm.tm_hour, &w.tm.tm_min, &w.tm.tm_sec,
                  &used) != 7 ||
      (separator != ' ' && separator != 'T') || used != 19) {
    return std::nullopt;
  }
  const std::string_view rest = text.substr(19);
  if (rest == "Z") {
    w.offsetMinutes = 0;
  } else if (!rest.empty()) {
    int hours = 0;
    int minutes = 0;
    char sign = 0;
    int taken = 0;
    const std::string zone(rest);
    if (std::sscanf(zone.c_str(), "%c%2d:%2d%n", &sign, &hours, &minutes, &taken) != 3 ||
        taken != 6 || (sign != '+' && sign != '-') || hours > 23 || minutes > 59) {
      return std::nullopt;
    }
    w.offsetMinutes = (sign == '-' ? -1 : 1) * (hours * 60 + minutes);
  }
  w.tm.tm_year -= 1900;
  w.tm.tm_mon -= 1;
  // -1 lets mktime work out whether summer time applied.
  w.tm.tm_isdst = -1;
  return w;
}

bool SameFields(const std::tm& a, const std::tm& b) {
  return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday &&
         a.tm_hour == b.tm_hour && a.tm_min == b.tm_min && a.tm_sec == b.tm_sec;
}

} // namespace

std::optional<std::int64_t> SecondsAt(std::string_view text) {
  const auto written = Split(text);
  if (!written) return std::nullopt;
  // The conversions may normalise their argument, so they get a copy and the written fields stay
  // for the comparison.
  std::tm tm = written->tm;
  std::tm back{};
  std::time_t seconds = 0;
  if (written->offsetMinutes) {
    seconds = timegm(&tm);
    const std::time_t utc = seconds;
    gmtime_r(&utc, &back);
    // Subtracted only after `back` is filled, since the fields were written in the offset's own
    // time: 21:05:09+01:00 becomes 20:05:09 UTC.
    seconds -= static_cast<std::time_t>(*written->offsetMinutes) * 60;
  } else {
    seconds = std::mktime(&tm);
    localtime_r(&seconds, &back);
  }
  // A 30th of February, or a local time skipped when the clocks went forward, is no moment.
  if (!SameFields(back, written->tm)) return std::nullopt;
  return static_cast<std::int64_t>(seconds);
}

} // namespace cli
