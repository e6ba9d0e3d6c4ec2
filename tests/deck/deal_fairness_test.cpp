// The deal's fairness over a million deals, the C runtime seeded per deal from the clock as the
// program does: every other card equally likely at every position, each orientation half the time.
#include "deck/CardDeck.h"
#include "platform/base/CRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <ostream>
#include <vector>

namespace {

using namespace catalogue;

constexpr int kDeals = 1'000'000;
// Twenty tests (ten positions' cards, ten positions' orientations) share a family-wise
// significance of 0.001 (Bonferroni): each alone must not be rarer than this.
constexpr double kFamilySignificance = 0.001;
constexpr double kEachSignificance = kFamilySignificance / (2 * kPositionCount);

// The C runtime's own generator, with the clock set by the test: one second per deal.
class ClockedCRuntime : public platform::CRuntime {
public:
  void srand(unsigned seed) override { std::srand(seed); }
  int rand() override { return std::rand(); }
  std::time_t time() override { return now; }
  std::time_t now = 0;
};

// The same, except that now and then it answers a draw with the first card: a small bias of
// the kind the fairness test exists to find.
class BiasedCRuntime final : public ClockedCRuntime {
public:
  int rand() override { return ++draws_ % 500 == 0 ? 0 : ClockedCRuntime::rand(); }

private:
  long long draws_ = 0;
};

// The upper tail of the chi-square distribution (Wilson and Hilferty's cube-root normal
// approximation, ample for 76 and 1 degrees of freedom at these tails).
double ChiSquareUpperTail(double statistic, int degrees) {
  const double k = degrees;
  const double spread = 2.0 / (9.0 * k);
  const double z = (std::cbrt(statistic / k) - (1.0 - spread)) / std::sqrt(spread);
  return 0.5 * std::erfc(z / std::sqrt(2.0));
}

double ChiSquare(const std::vector<long long>& observed, double expected) {
  double sum = 0;
  for (const long long count : observed)
    sum += (count - expected) * (count - expected) / expected;
  return sum;
}

struct Tally {
  // cards[position - 1][card]: how often each card fell at each position.
  std::array<std::vector<long long>, kPositionCount> cards;
  std::array<long long, kPositionCount> reversed{};
  Tally() { cards.fill(std::vector<long long>(kCardCount, 0)); }
};

Tally DealMany(ClockedCRuntime& runtime, BitmapId subject) {
  platform::ScopedCRuntime installed(runtime);
  CCardDeck deck;
  deck.SetDealtBitmap(subject, 0);
  Tally tally;
  for (int second = 0; second < kDeals; ++second) {
    runtime.now = 1'700'000'000 + second;
    deck.Deal();
    for (int p = 1; p <= kPositionCount; ++p) {
      const auto* card = std::ranges::find(kCardBitmap, deck.GetDealtBitmap(p));
      ++tally.cards[p - 1][card - kCardBitmap.begin()];
      tally.reversed[p - 1] += deck.GetReversed(p);
    }
  }
  return tally;
}

struct Verdict {
  int position;
  const char* what;
  double statistic;
  double pValue;
};

std::ostream& operator<<(std::ostream& out, const Verdict& v) {
  return out << "position " << v.position << ", " << v.what << ": chi-square " << v.statistic
             << ", p " << v.pValue;
}

// One verdict per test; the subject card's own count must be zero and is left out.
std::vector<Verdict> Judge(const Tally& tally, BitmapId subject) {
  const auto subjectCard = std::ranges::find(kCardBitmap, subject) - kCardBitmap.begin();
  std::vector<Verdict> verdicts;
  for (int p = 0; p < kPositionCount; ++p) {
    std::vector<long long> others;
    for (int card = 0; card < kCardCount; ++card)
      if (card != subjectCard) others.push_back(tally.cards[p][card]);
    EXPECT_EQ(tally.cards[p][subjectCard], 0) << "the subject card dealt at " << p + 1;
    const double cards = ChiSquare(others, double(kDeals) / others.size());
    verdicts.push_back({p + 1, "cards", cards, ChiSquareUpperTail(cards, int(others.size()) - 1)});
    const std::vector<long long> sides{tally.reversed[p], kDeals - tally.reversed[p]};
    const double turns = ChiSquare(sides, kDeals / 2.0);
    verdicts.push_back({p + 1, "orientation", turns, ChiSquareUpperTail(turns, 1)});
  }
  return verdicts;
}

TEST(DealFairnessTest, ChiSquareTailMatchesKnownCriticalValues) {
  // Critical values from the standard tables.
  EXPECT_NEAR(ChiSquareUpperTail(3.841, 1), 0.05, 0.005);
  EXPECT_NEAR(ChiSquareUpperTail(10.828, 1), 0.001, 0.0003);
  EXPECT_NEAR(ChiSquareUpperTail(97.351, 76), 0.05, 0.002);
  EXPECT_NEAR(ChiSquareUpperTail(117.08, 76), 0.002, 0.0005);
}

TEST(DealFairnessTest, EveryOtherCardAndEachOrientationIsEquallyLikelyAtEveryPosition) {
  const BitmapId subject = kSignificatorBitmap[1][2]; // any fixed subject card will do
  ClockedCRuntime runtime;
  for (const Verdict& v : Judge(DealMany(runtime, subject), subject)) {
    EXPECT_GT(v.pValue, kEachSignificance) << v;
  }
}

TEST(DealFairnessTest, ADeliberatelyBiasedDealIsFound) {
  const BitmapId subject = kSignificatorBitmap[1][2];
  BiasedCRuntime runtime;
  const auto verdicts = Judge(DealMany(runtime, subject), subject);
  EXPECT_TRUE(std::ranges::any_of(verdicts, [](const Verdict& v) {
    return v.pValue <= kEachSignificance;
  })) << "a deal that favours one card passed as fair";
}

} // namespace
