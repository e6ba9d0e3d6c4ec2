// CPastReadings: the journal's readings, newest first, in a dialog bar of the main frame: a
// search over subject, cards and question; the reading chosen shows as it was recorded, its
// spread painted by the view's own paint beside its ten positions. It never touches theDeck or
// the spread windows.
#pragma once

#include "deck/Journal.h"
#include "platform/ui/DialogBar.h"

#include <vector>

class CFrameWnd;

class CPastReadings : public CDialogBar {
public:
  // Joins the frame, hidden.
  BOOL Create(CFrameWnd* frame);
  // ID_PAST_READINGS: reads the journal again and shows the bar, the keyboard in its search.
  void Open();

  // The readings the list shows now, in its order (newest first, those the search keeps).
  const std::vector<journal::Reading>& Listed() const { return listed_; }

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

  void OnControlNotify(int controlId, UINT code, int index) override;

private:
  void ListMatching();
  void ShowChosen(int index);

  std::vector<journal::Reading> journal_; // newest first
  std::vector<journal::Reading> listed_;
};
