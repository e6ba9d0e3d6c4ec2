// CQuorvelView::LookAgain: a revealed position's interpretation box, once more after the reading.
#include "deck/CardDeck.h"
#include "reading/InterpretDlg.h"
#include "view/QuorvelView.h"

void CQuorvelView::LookAgain(int position) {
  // The same box and texts, in the same order of filling, as the reading showed them.
  CInterpretDlg interpretDlg;
  interpretDlg.cardMeaning = theDeck.GetDealtMeaning(position - 1);
  interpretDlg.positionMeaning = theDeck.GetPositionText(position - 1);
  interpretDlg.DoModal();
}
