// The journal of readings on nlohmann-json: encoding, tolerant reading and the whole-line append.
#include "deck/Journal.h"

#include "deck/CardDeck.h"
#include "deck/JournalJson.h"
#include "platform/base/FileLock.h"
#include "platform/base/PrivateFolder.h"
#include "platform/base/RegularFile.h"
#include "platform/base/UserFolders.h"
#include "platform/base/Utf8Path.h"

#include <cstdio>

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
bool EndsInsideALine(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0 || std::ftell(file) <= 0) return false;
  if (std::fseek(file, -1, SEEK_END) != 0) return false;
  const int last = std::fgetc(file);
  std::fseek(file, 0, SEEK_END); // a write after a read must come after a seek
  return last != '\n' && last != EOF;
}

constexpr platform::FileRules kJournalRules{.followLinks = false, .privateFile = true};

std::string Refusal(const std::string& reason) {
  return reason.empty() ? "It can't be opened." : reason;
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
#ifdef _WIN32
  // Beside the profile.
  const std::filesystem::path base = platform::AppDataFolder();
#else
  const std::filesystem::path base = platform::XdgFolder("XDG_DATA_HOME", ".local/share");
#endif
  if (base.empty()) return {};
  return base / "Quorvel" / "readings.jsonl";
}

std::string Append(const std::filesystem::path& file, const Reading& reading) {
  if (file.has_parent_path()) {
    if (std::string refused = platform::MakePrivateFolder(file.parent_path()); !refused.empty())
      return refused;
  }
  const auto opened = platform::OpenRegularFile(platform::Utf8OfPath(file),
                                                platform::FileAccess::ReadAndAppend, kJournalRules);
  if (!opened.file) return Refusal(opened.reason);
  std::FILE* out = opened.file.get();
  // The look at the file's end and the write are one step for every program that appends.
  const platform::FileLock lock(out);
  // A cut-off line before it stays a line of its own, to be skipped, rather than spoil this one.
  // Appended piece by piece: "literal" + std::string trips GCC 12's false -Wrestrict at -O3.
  std::string line = EndsInsideALine(out) ? "\n" : "";
  line += Encode(reading);
  line += '\n';
  // A buffer that holds the whole line, so it leaves in one write at the flush.
  std::vector<char> buffer(line.size() + 1);
  std::setvbuf(out, buffer.data(), _IOFBF, buffer.size());
  bool written = std::fwrite(line.data(), 1, line.size(), out) == line.size();
  written = FlushToDisk(out) && written;
  if (!written) return "It could not be written.";
  return {};
}

Contents ReadAll(const std::filesystem::path& file) {
  Contents contents;
  const auto opened = platform::OpenRegularFile(platform::Utf8OfPath(file),
                                                platform::FileAccess::Read, {.followLinks = false});
  if (!opened.file) {
    contents.missing = opened.missing;
    if (!opened.missing) contents.trouble = Refusal(opened.reason);
    return contents;
  }
  std::FILE* in = opened.file.get();
  std::string line;
  char chunk[1 << 16];
  while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, in)) {
    for (std::string_view rest(chunk, n); !rest.empty();) {
      const std::size_t end = rest.find('\n');
      line += rest.substr(0, end);
      if (end == std::string_view::npos) break;
      if (auto kept = Decode(line)) contents.readings.push_back(std::move(*kept));
      line.clear();
      rest.remove_prefix(end + 1);
    }
  }
  if (auto kept = Decode(line)) contents.readings.push_back(std::move(*kept));
  if (std::ferror(in)) contents.trouble = "It could not be read.";
  return contents;
}

} // namespace journal
