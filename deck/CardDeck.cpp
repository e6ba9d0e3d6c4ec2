// The deck's state and the deal on the C runtime's random numbers.
#include "deck/CardDeck.h"

#include "platform/base/CRuntime.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

namespace {

template <std::size_t N>
std::array<CString, N> ToTexts(const std::array<std::string_view, N>& source) {
  std::array<CString, N> texts;
  std::ranges::copy(source, texts.begin());
  return texts;
}

} // namespace

CCardDeck::CCardDeck()
    : significatorBitmap(catalogue::kSignificatorBitmap), displayBitmap(), dealtBitmap(),
      cardBitmap(catalogue::kCardBitmap), reversed(),
      positionText(ToTexts(catalogue::kPositionTexts)), dealtMeaning(),
      uprightMeaning(ToTexts(catalogue::kUprightMeanings)),
      reversedMeaning(ToTexts(catalogue::kReversedMeanings)) {
  // Until a picture is set, each place shows the blank slot, while dealtBitmap starts at zeros.
  displayBitmap.fill(catalogue::IDB_BLANK_SLOT);
}

int CCardDeck::GetSignificatorBitmap(int suit, int courtRank) const {
  return significatorBitmap[suit][courtRank];
}

void CCardDeck::SetDisplayBitmap(int bitmapId, int position) {
  displayBitmap[position] = bitmapId;
}

int CCardDeck::GetDisplayBitmap(int position) const {
  return displayBitmap[position];
}

void CCardDeck::SetDealtBitmap(int bitmapId, int position) {
  dealtBitmap[position] = bitmapId;
}

int CCardDeck::GetDealtBitmap(int position) const {
  return dealtBitmap[position];
}

// Deal writes only the dealt side, so a card stays as displayed until this copies its picture
// over.
void CCardDeck::RevealPosition(int position) {
  displayBitmap[position] = dealtBitmap[position];
}

int CCardDeck::GetReversed(int position) const {
  return reversed[position];
}

CString CCardDeck::GetPositionText(int index) const {
  return positionText[index];
}

CString CCardDeck::GetDealtMeaning(int index) const {
  return dealtMeaning[index];
}

// The subject's picture must be in dealtBitmap[0] before the call, or the deal cannot keep that
// card out.
void CCardDeck::Deal() {
  platform::CRuntime& runtime = platform::AfxGetCRuntime();
  // The same narrowed value is kept and given to srand, so GetDealSeed reports exactly what seeded
  // the deal.
  dealSeed = static_cast<unsigned>(runtime.time());
  runtime.srand(dealSeed);
  for (int i = 1; i <= catalogue::kPositionCount; ++i) {
    // Pictures identify cards, so the subject card and the cards dealt so far are found by picture.
    const auto used = std::span(dealtBitmap).first(static_cast<std::size_t>(i));
    // `used` covers places 0 to i - 1, so for i = 3 it holds the subject and positions 1 and 2;
    // pictures left from an earlier deal at later places are not looked at.
    int idx = 0;
    do {
      // A refused card uses up a random number too. The order of draws, card first and then
      // reversal, must stay: another order would deal other cards from the same seed and break the
      // replay of recorded readings, which feeds its numbers in this order.
      idx = runtime.rand() % catalogue::kCardCount;
    } while (std::ranges::find(used, cardBitmap[idx]) != used.end());
    dealtBitmap[i] = cardBitmap[idx];
    reversed[i] = runtime.rand() % 2;
    // Meanings count from 0 and positions from 1, so position 1 is stored at index 0.
    dealtMeaning[i - 1] = reversed[i] == 1 ? reversedMeaning[idx] : uprightMeaning[idx];
  }
}
