// The interpretation dialog: the texts assigned before DoModal are shown and kept.
#include "tests/platform/dialog_fixture.h"

#include "reading/InterpretDlg.h"
#include "res/resource.h"

namespace {

using platform::HeadlessHost;

using InterpretDialogTest = DialogFixture;

// One dialog object goes through all the rounds, so a text left over from an earlier opening would
// show up in a later one. The last row has empty texts for that reason: they must replace those of
// the round before.
TEST_F(InterpretDialogTest, ShowsTheTextsSetBeforeEachOpeningAndKeepsThem) {
  struct Case {
    const char* position;
    const char* card;
    UINT closeKey;
    int result;
  };
  const Case cases[] = {
      {"This covers him", "The King of Wands\nAn honest, friendly man.", VK_RETURN, IDOK},
      {"This crosses him", "The Sun\nHappiness.", VK_ESCAPE, IDCANCEL},
      {"", "", VK_RETURN, IDOK},
  };
  CInterpretDlg dlg;
  EXPECT_TRUE(dlg.positionMeaning.IsEmpty());
  EXPECT_TRUE(dlg.cardMeaning.IsEmpty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    dlg.positionMeaning = c.position;
    dlg.cardMeaning = c.card;
    // The script is queued before DoModal, which returns only once the script's key has closed the
    // dialog.
    host.ExpectModal(IDD_INTERPRET, [&](HeadlessHost& h, HWND d) {
      EXPECT_EQ(Control(d, IDC_POSITION_MEANING).title, c.position);
      EXPECT_EQ(Control(d, IDC_CARD_MEANING).title, c.card);
      // At the top-left corner of the screen, wherever its owner is.
      EXPECT_EQ(h.Window(d).rect.TopLeft(), CPoint(0, 0));
      h.PressKey(d, c.closeKey);
    });
    EXPECT_EQ(dlg.DoModal(), c.result);
    // Checked after Escape as well as after Enter: cancelling must not clear or change the texts.
    EXPECT_EQ(dlg.positionMeaning, c.position);
    EXPECT_EQ(dlg.cardMeaning, c.card);
  }
}

} // namespace
