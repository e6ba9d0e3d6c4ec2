// Keeping a finished reading: the profile's switch, the journal's place and the failure's text.
#include "reading/KeepReading.h"

#include "deck/Journal.h"
#include "platform/base/CRuntime.h"
#include "platform/base/Resources.h"
#include "platform/ui/Host.h"

KeptReading KeepReading(const CCardDeck& deck, std::string_view question) {
  KeptReading kept{journal::FromDeck(deck, platform::AfxGetCRuntime().time(),
                                     platform::AfxGetProductVersion(), std::string(question)),
                   {}};
  // The user may have turned the journal off in the profile since the program started.
  auto& profile = platform::AfxGetHost().Profile();
  profile.Refresh();
  const auto keep = profile.GetString("Journal", "Keep");
  if (keep && *keep == "0") return kept;
  const std::filesystem::path file = journal::DefaultPath();
  const std::string trouble =
      file.empty() ? "There is no home folder to keep it in." : journal::Append(file, kept.reading);
  if (trouble.empty()) return kept;
  std::string message = "This reading could not be kept in the journal";
  if (!file.empty()) {
    message += ' '; // appended, not " " + ...: GCC 12's false -Wrestrict at -O3
    message += file.string();
  }
  message += ". ";
  message += trouble;
  kept.failure = std::move(message);
  return kept;
}
