// The catalogue names the card; its place in the deck says which kind of face it gets.
#include "tools/artwork/Faces.h"

#include "deck/Catalogue.h"
#include "tools/artwork/CardFrame.h"
#include "tools/artwork/CourtCards.h"
#include "tools/artwork/MajorCards.h"
#include "tools/artwork/MinorCards.h"

namespace artwork {

Image DrawFace(int cardIndex, int scale) {
  const std::string name = CaptionOf(cardIndex);
  if (cardIndex >= catalogue::kFirstMajor)
    return DrawMajorCard(cardIndex - catalogue::kFirstMajor, name, scale);
  const int suit = cardIndex / 14, place = cardIndex % 14;
  return place < 10 ? DrawMinorCard(suit, place + 1, name, scale)
                    : DrawCourtCard(suit, place, name, scale);
}

} // namespace artwork
