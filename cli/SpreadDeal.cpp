// Dealing a spread at a chosen clock second on the C runtime's own generator.
#include "cli/SpreadDeal.h"

#include "deck/CardDeck.h"
#include "platform/base/CRuntime.h"
#include "platform/base/Resources.h"

namespace cli {

journal::Reading DealSpread(std::int64_t seed, std::optional<catalogue::CardIndex> subject,
                            std::time_t now) {
  // The reading's own steps, without its dialogs.
  const catalogue::BitmapId picture =
      subject ? catalogue::kCardBitmap[*subject] : catalogue::IDB_BLANK_SLOT;
  theDeck.SetDisplayBitmap(picture, 0);
  theDeck.SetDealtBitmap(picture, 0);
  for (int p = 1; p <= catalogue::kPositionCount; ++p)
    theDeck.SetDisplayBitmap(catalogue::IDB_CARD_BACK, p);
  platform::StoppedClockCRuntime runtime(static_cast<std::time_t>(seed));
  {
    platform::ScopedCRuntime scope(runtime);
    theDeck.Deal();
  }
  for (int p = 1; p <= catalogue::kPositionCount; ++p)
    theDeck.RevealPosition(p);
  return journal::FromDeck(theDeck, now, platform::AfxGetProductVersion());
}

} // namespace cli
