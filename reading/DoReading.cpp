// CQuorvelView::OnDoReading: one whole reading, from the choice of the subject card to the tenth
// interpretation. Compiled into the view's library; the view never includes reading/.
#include "deck/CardDeck.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/WinThread.h"
#include "reading/CourtDlg.h"
#include "reading/InterpretDlg.h"
#include "reading/KeepReading.h"
#include "reading/ReadingPane.h"
#include "reading/ShuffleDlg.h"
#include "reading/SuitDlg.h"
#include "res/resource.h"
#include "view/QuorvelView.h"

namespace {

// The subject card's picture. A subject dialog left without a choice gives no card: the place
// keeps its blank slot, which is no card's picture, so the deal may draw from all 78.
catalogue::BitmapId SubjectPicture(int suit, int courtRank) {
  const bool chosen = suit >= 0 && suit < catalogue::kSuitCount && courtRank >= 0 &&
                      courtRank < catalogue::kCourtRankCount;
  return chosen ? theDeck.GetSignificatorBitmap(suit, courtRank) : catalogue::IDB_BLANK_SLOT;
}

// A word in the main frame's status bar: it never stops what the user is doing.
void TellInStatusBar(const std::string& text) {
  if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd())) frame->SetMessageText(text.c_str());
}

// The main frame's reading pane, where it has one.
CReadingPane* FindReadingPane() {
  auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
  return frame ? dynamic_cast<CReadingPane*>(frame->GetControlBar(IDW_READING_PANE)) : nullptr;
}

} // namespace

void CQuorvelView::OnDoReading() {
  // One of each for the whole reading, owned by the main window. Their results are never looked
  // at: Escape and the close box lead on as OK does.
  CSuitDlg suitDlg;
  CCourtDlg courtDlg;
  CShuffleDlg shuffleDlg;
  CInterpretDlg interpretDlg;
  readingRuns_ = true;
  chosen_ = 0; // a ring from the pane belongs to the reading before

  // Back home on the bars alone, which moves no contents: hence the erased repaint below.
  SetScrollPos(SB_VERT, kHomeScroll.y, TRUE);
  SetScrollPos(SB_HORZ, kHomeScroll.x, TRUE);
  for (int place = 0; place < catalogue::kSpreadPlaces; ++place)
    theDeck.SetDisplayBitmap(catalogue::IDB_BLANK_SLOT, place);
  raiseMode = RaiseNone;
  InvalidateRect(nullptr, TRUE);

  // Every repaint asked for here happens inside the next dialog's modal loop.
  suitDlg.DoModal();
  courtDlg.DoModal();
  subjectSuit = suitDlg.GetChoice();
  subjectCourt = courtDlg.GetChoice();
  const catalogue::BitmapId subject = SubjectPicture(subjectSuit, subjectCourt);
  theDeck.SetDisplayBitmap(subject, 0);
  theDeck.SetDealtBitmap(subject, 0); // the deal keeps it out of the ten
  raiseMode = RaiseSubject;
  InvalidateRect(nullptr, FALSE);

  shuffleDlg.DoModal();
  for (int p = 1; p <= catalogue::kPositionCount; ++p)
    theDeck.SetDisplayBitmap(catalogue::IDB_CARD_BACK, p);
  theDeck.Deal();
  theDeck.RevealPosition(1);
  raiseMode = RaiseCover;
  InvalidateRect(nullptr, FALSE);
  interpretDlg.positionMeaning = theDeck.GetPositionText(0);
  interpretDlg.cardMeaning = theDeck.GetDealtMeaning(0);
  interpretDlg.DoModal();
  raiseMode = RaiseNone;

  // Position 1 is explained at home; each of the others is scrolled to first.
  for (int p = 2; p <= catalogue::kPositionCount; ++p) {
    theDeck.RevealPosition(p);
    ScrollToPosition(
        CPoint(kHomeScroll.x + scrollDeltaX[p - 2], kHomeScroll.y + scrollDeltaY[p - 2]));
    InvalidateRect(nullptr, FALSE);
    interpretDlg.cardMeaning = theDeck.GetDealtMeaning(p - 1);
    interpretDlg.positionMeaning = theDeck.GetPositionText(p - 1);
    interpretDlg.DoModal();
  }
  readingRuns_ = false;

  // Told once, until a reading is kept again: a disk that stays full says it only once.
  CReadingPane* pane = FindReadingPane();
  const KeptReading kept = KeepReading(theDeck, pane ? pane->Question() : std::string());
  if (!kept.failure.empty() && !journalFailureTold_) TellInStatusBar(kept.failure);
  journalFailureTold_ = !kept.failure.empty();
  if (pane) pane->ShowReading(kept.reading);
}
