// Keeping a finished reading: the profile's switch, the journal's place and the failure's text.
#include "reading/KeepReading.h"

#include "deck/Journal.h"
#include "platform/base/CRuntime.h"
#include "platform/base/Resources.h"
#include "platform/ui/Host.h"

std::string KeepReading(const CCardDeck& deck) {
  const auto keep = platform::AfxGetHost().Profile().GetString("Journal", "Keep");
  if (keep && *keep == "0") return {};
  const std::filesystem::path file = journal::DefaultPath();
  const journal::Reading reading =
      journal::FromDeck(deck, platform::AfxGetCRuntime().time(), platform::AfxGetProductVersion());
  if (!file.empty() && journal::Append(file, reading)) return {};
  return "This reading could not be kept in the journal" +
         (file.empty() ? std::string(".") : " " + file.string() + ".");
}
