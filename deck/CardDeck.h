// CCardDeck: the catalogue copied into the deck, the state of the current reading, and the deal.
#pragma once

#include "deck/Catalogue.h"
#include "platform/base/String.h"

#include <array>
#include <ctime>

class CCardDeck {
public:
  CCardDeck();

  // Positions are SpreadPositions 0..10; text indexes count from 0 (index 0 is position 1).
  // No index is checked: callers keep to the ranges.
  int GetSignificatorBitmap(int suit, int courtRank) const;
  void SetDisplayBitmap(int bitmapId, int position);
  int GetDisplayBitmap(int position) const;
  void SetDealtBitmap(int bitmapId, int position);
  int GetDealtBitmap(int position) const;
  void RevealPosition(int position);
  int GetReversed(int position) const;
  CString GetPositionText(int index) const;
  CString GetDealtMeaning(int index) const;

  // Deals positions 1..10: ten different cards, none the subject card at dealtBitmap[0].
  void Deal();
  // The seed the last deal gave the random numbers (0 before any deal): the clock second as
  // srand takes it, an unsigned number. With the subject card it decides the whole deal, so a
  // reading can be dealt again from the two.
  unsigned GetDealSeed() const { return dealSeed; }

private:
  using Places = std::array<int, catalogue::kSpreadPlaces>;
  using PositionTexts = std::array<CString, catalogue::kPositionCount>;
  using CardTexts = std::array<CString, catalogue::kCardCount>;

  std::array<std::array<int, catalogue::kCourtRankCount>, catalogue::kSuitCount> significatorBitmap;
  Places displayBitmap;
  Places dealtBitmap;
  std::array<int, catalogue::kCardCount> cardBitmap;
  Places reversed;
  PositionTexts positionText;
  PositionTexts dealtMeaning;
  CardTexts uprightMeaning;
  CardTexts reversedMeaning;
  unsigned dealSeed = 0;
};

// The one deck: every spread view paints it and the reading changes it.
extern CCardDeck theDeck;
