// CReadingPane: the finished reading beside the spread, a dialog bar of the main frame. A
// Question line, asked before or during a reading and kept with it in the journal; the ten
// positions with their cards and meanings, each scrolling the active spread to its card; and
// what the spread's shortcut menu does with the reading (copy it, save it as text or picture).
#pragma once

#include "deck/Journal.h"
#include "platform/ui/DialogBar.h"

#include <optional>
#include <string>

class CFrameWnd;
class CQuorvelView;

class CReadingPane : public CDialogBar {
public:
  // Joins the frame, hidden, on the side the profile keeps.
  BOOL Create(CFrameWnd* frame);

  // What the Question line holds now.
  std::string Question() const;
  // A finished reading: its positions listed, none chosen; the pane shows if the user opened it
  // (and has not closed it since).
  void ShowReading(journal::Reading reading);
  const std::optional<journal::Reading>& Reading() const { return reading_; }

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

  void OnControlNotify(int controlId, UINT code, int index) override;
  void OnStateChanged() override;

  void OnCopyReading();
  void OnSaveReadingAsText();
  void OnSaveReadingAsPicture();
  void OnShowReadingPane();

private:
  CQuorvelView* ActiveView() const;
  // Shows the pane and keeps it so in the profile.
  void Open();
  // Asks for a file to save into; none when the user cancelled.
  std::optional<std::string> AskFile(const char* title, const char* filter,
                                     const char* extension) const;
  void TellFailure(const std::string& text) const;

  std::optional<journal::Reading> reading_;
};
