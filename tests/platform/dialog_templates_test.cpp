// What holds across the program's dialog templates: styles, font, OK buttons, no Cancel.
#include "platform/base/Resources.h"
#include "res/ProgramResources.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(DialogTemplatesTest, StylesFontAndButtons) {
  struct Case {
    int id;
    // Compared whole, so one changed bit fails. The five values share 0x80C800C0; IDD_SHUFFLE adds
    // 0x1000 and IDD_INTERPRET adds 0x1. These are the two templates that the placement test in
    // the modal tests opens away from the owner's centre.
    DWORD style;
  };
  // The numbers a resource compiler writes for them.
  const Case cases[] = {{IDD_ABOUTBOX, 0x80C800C0},
                        {IDD_SUIT, 0x80C800C0},
                        {IDD_COURT, 0x80C800C0},
                        {IDD_SHUFFLE, 0x80C810C0},
                        {IDD_INTERPRET, 0x80C800C1}};
  const auto dialogs = res::ProgramResources().dialogs;
  // A template added to the program fails here until it gets a row above, so none escapes the
  // checks.
  ASSERT_EQ(dialogs.size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Must be in place before AfxFindDialog and AfxFindBitmap look anything up.
    platform::ScopedResourceSet resources{res::ProgramResources()};
    const platform::DialogTemplate* t = platform::AfxFindDialog(c.id);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->style, c.style);
    EXPECT_EQ(t->fontName, "MS Sans Serif");
    EXPECT_EQ(t->fontSize, 8);
    EXPECT_EQ(std::pair(t->x, t->y), std::pair(0, 0));
    int okButtons = 0;
    for (const auto& control : t->controls) {
      EXPECT_NE(control.id, IDCANCEL) << "no template has a Cancel button";
      if (control.id == IDOK) {
        ++okButtons;
        EXPECT_EQ(control.controlClass, platform::ControlClass::Button);
        // The mask leaves out the other style bits, so only these two are required.
        EXPECT_EQ(control.style & (BS_DEFPUSHBUTTON | WS_TABSTOP), BS_DEFPUSHBUTTON | WS_TABSTOP);
        EXPECT_EQ(control.text, "OK");
      }
      // The low four bits hold the button type as a number, not as separate flags:
      // BS_AUTORADIOBUTTON is 9 and shares a bit with BS_DEFPUSHBUTTON, which is 1. The class is
      // checked as well because other classes use the same bits differently.
      if ((control.style & 0xF) == BS_AUTORADIOBUTTON &&
          control.controlClass == platform::ControlClass::Button) {
        // The subject buttons are neither tab stops nor groups of their own.
        EXPECT_EQ(control.style & (WS_TABSTOP | WS_GROUP), 0u) << control.id;
      }
      if (control.controlClass == platform::ControlClass::Static && control.style == SS_BITMAP) {
        EXPECT_FALSE(platform::AfxFindBitmap(control.bitmapId).empty()) << control.bitmapId;
      }
    }
    EXPECT_EQ(okButtons, 1);
  }
}

TEST(DialogTemplatesTest, TheShuffleTextKeepsItsTwoBlanks) {
  platform::ScopedResourceSet resources{res::ProgramResources()};
  // The text is read from the last control, so appending a control to this template would make the
  // test look at the wrong one.
  const auto& controls = platform::AfxFindDialog(IDD_SHUFFLE)->controls;
  EXPECT_EQ(controls.back().text, "Concentrate on the subject and the  question to be answered.");
}

} // namespace
