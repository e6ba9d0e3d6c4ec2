// The journal of readings on nlohmann-json: encoding, tolerant reading and the whole-line append.
#include "deck/Journal.h"

#include "deck/CardDeck.h"
#include "deck/JournalJson.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace journal {
namespace {

using nlohmann::json;

// Days since 1970-01-01 of a civil date (Howard Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

std::tm LocalCalendar(std::time_t when) {
  std::tm tm{};
#ifdef _WIN32
  localtime_s(&tm, &when);
#else
  localtime_r(&when, &tm);
#endif
  return tm;
}

// Whether the file ends inside a line: a write cut short by a crash or a full disk.
bool EndsInsideALine(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in || in.tellg() <= 0) return false;
  in.seekg(-1, std::ios::end);
  return in.get() != '\n';
}

bool FlushToDisk(std::FILE* file) {
  if (std::fflush(file) != 0) return false;
#ifdef _WIN32
  return _commit(_fileno(file)) == 0;
#else
  return fsync(fileno(file)) == 0;
#endif
}

} // namespace

Reading FromDeck(const CCardDeck& deck, std::time_t now, std::string version,
                 std::string question) {
  Reading reading;
  reading.time = LocalTime(now);
  reading.seed = deck.GetDealSeed();
  reading.subject = catalogue::CardWithPicture(deck.GetDealtBitmap(0));
  for (int p = 1; p <= catalogue::kPositionCount; ++p) {
    reading.cards[static_cast<std::size_t>(p - 1)] = {
        catalogue::CardWithPicture(deck.GetDealtBitmap(p)).value_or(0), deck.GetReversed(p) == 1};
  }
  reading.version = std::move(version);
  reading.question = std::move(question);
  return reading;
}

std::string LocalTime(std::time_t when) {
  const std::tm tm = LocalCalendar(when);
  // The offset is what the local calendar reads ahead of UTC; %z is not the same everywhere.
  const std::int64_t localSeconds =
      DaysFromCivil(tm.tm_year + 1900, static_cast<unsigned>(tm.tm_mon + 1),
                    static_cast<unsigned>(tm.tm_mday)) *
          86400 +
      tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
  const std::int64_t offset = (localSeconds - static_cast<std::int64_t>(when)) / 60;
  const std::int64_t magnitude = offset < 0 ? -offset : offset;
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", tm.tm_year + 1900,
                tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, offset < 0 ? '-' : '+',
                static_cast<int>(magnitude / 60), static_cast<int>(magnitude % 60));
  return text;
}

std::string Encode(const Reading& reading) {
  return ToJson(reading).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<Reading> Decode(std::string_view line) {
  return FromJson(json::parse(line, nullptr, /*allow_exceptions=*/false));
}

std::filesystem::path DefaultPath() {
  std::filesystem::path base;
  // A relative XDG_DATA_HOME is invalid and to be ignored.
  if (const char* data = std::getenv("XDG_DATA_HOME");
      data && std::filesystem::path(data).is_absolute()) {
    base = data;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    return {};
  }
  return base / "Quorvel" / "readings.jsonl";
}

bool Append(const std::filesystem::path& file, const Reading& reading) {
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (error) return false;
  // A cut-off line before it stays a line of its own, to be skipped, rather than spoil this one.
  // Appended piece by piece: "literal" + std::string trips GCC 12's false -Wrestrict at -O3.
  std::string line = EndsInsideALine(file) ? "\n" : "";
  line += Encode(reading);
  line += '\n';
  std::FILE* out = std::fopen(file.string().c_str(), "ab");
  if (!out) return false;
  // A buffer that holds the whole line, so it leaves in one write at the flush.
  std::vector<char> buffer(line.size() + 1);
  std::setvbuf(out, buffer.data(), _IOFBF, buffer.size());
  bool written = std::fwrite(line.data(), 1, line.size(), out) == line.size();
  written = FlushToDisk(out) && written;
  return std::fclose(out) == 0 && written;
}

std::optional<std::vector<Reading>> ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<Reading> readings;
  for (std::string line; std::getline(in, line);) {
    if (auto reading = Decode(line)) readings.push_back(std::move(*reading));
  }
  return readings;
}

} // namespace journal
