// Dealing a spread at a chosen clock second on the C runtime's own generator, or on numbers that
// give the deal the cards a reading recorded.
#include "cli/SpreadDeal.h"

#include "deck/CardDeck.h"
#include "platform/base/CRuntime.h"
#include "platform/base/Resources.h"

#include <vector>

namespace cli {
namespace {

// The deal draws a card, then whether it lies reversed, for each position: these numbers draw
// the recorded ones. Past them it counts up, so a deal that refuses one still ends.
class ReplayRuntime final : public platform::CRuntime {
public:
  ReplayRuntime(const journal::Reading& reading) : second_(static_cast<std::time_t>(reading.seed)) {
    for (const journal::DealtCard& card : reading.cards) {
      numbers_.push_back(card.card);
      numbers_.push_back(card.reversed ? 1 : 0);
    }
  }
  void srand(unsigned) override {}
  int rand() override { return next_ < numbers_.size() ? numbers_[next_++] : counted_++; }
  std::time_t time() override { return second_; }

private:
  std::time_t second_;
  std::vector<int> numbers_;
  std::size_t next_ = 0;
  int counted_ = 0;
};

void DealOn(platform::CRuntime& runtime, std::optional<catalogue::CardIndex> subject) {
  // The reading's own steps, without its dialogs.
  const catalogue::BitmapId picture =
      subject ? catalogue::kCardBitmap[*subject] : catalogue::IDB_BLANK_SLOT;
  theDeck.SetDisplayBitmap(picture, 0);
  theDeck.SetDealtBitmap(picture, 0);
  for (int p = 1; p <= catalogue::kPositionCount; ++p)
    theDeck.SetDisplayBitmap(catalogue::IDB_CARD_BACK, p);
  {
    platform::ScopedCRuntime scope(runtime);
    theDeck.Deal();
  }
  for (int p = 1; p <= catalogue::kPositionCount; ++p)
    theDeck.RevealPosition(p);
}

} // namespace

journal::Reading DealSpread(std::int64_t seed, std::optional<catalogue::CardIndex> subject,
                            std::time_t now) {
  platform::StoppedClockCRuntime runtime(static_cast<std::time_t>(seed));
  DealOn(runtime, subject);
  return journal::FromDeck(theDeck, now, platform::AfxGetProductVersion());
}

void LaySpread(const journal::Reading& reading) {
  ReplayRuntime runtime(reading);
  DealOn(runtime, reading.subject);
}

} // namespace cli
