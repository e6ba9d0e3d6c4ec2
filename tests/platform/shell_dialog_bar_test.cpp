// Dialog bars, shortcut menus and the clipboard on the headless host: what the bar keeps of the
// user's doings, what it tells its owner, and which keys and clicks ask for a shortcut menu.
#include "shell_fixture.h"

#include "platform/ui/DialogBar.h"
#include "platform/ui/PopupMenu.h"

namespace shelltest {
namespace {

using platform::BarControl;
using platform::DockSide;

// Names the bar to the frame and to the host alike; the lookups below find it by the frame's
// window and this number.
constexpr UINT kBarId = 0xE810;
constexpr int kEdit = 100;
constexpr int kList = 101;
constexpr int kButton = 102;

// A bar that writes down what it hears.
class LoggingBar : public CDialogBar {
public:
  // One line for each call, in order of arrival: either "control code index" or the bar's new
  // state.
  std::vector<std::string> heard;

protected:
  void OnControlNotify(int controlId, UINT code, int index) override {
    // Choosing the third list entry gives "101 1 2"; the edit field and the button report -1 as
    // their index.
    heard.push_back(std::to_string(controlId) + " " + std::to_string(code) + " " +
                    std::to_string(index));
  }
  // The call carries no state, so it is read from the bar at that moment. Docking a visible bar
  // therefore logs "shown" as well.
  void OnStateChanged() override { heard.push_back(IsVisible() ? "shown" : "closed"); }
};

// The order of the controls matters, as the test reaches them by position: 0 is the edit field, 1
// the list.
platform::DialogBarLayout Layout() {
  platform::DialogBarLayout layout;
  layout.title = "Reading";
  layout.controls = {BarControl::Edit(kEdit, "Question"), BarControl::List(kList, "Positions"),
                     BarControl::Button(kButton, "Past readings...")};
  // The line break belongs to the second entry, so this makes two entries and not three.
  layout.controls[1].items = {"one", "two\nmore"};
  return layout;
}

TEST_F(ShellTest, ADialogBarShowsWhenAskedAndFollowsWhatTheUserDoes) {
  RunApp({}, [&] {
    LoggingBar bar;
    // WS_VISIBLE is left out, which is why the bar starts hidden.
    ASSERT_TRUE(bar.Create(&Main(), Layout(), WS_CHILD, kBarId));
    auto shown = host.DialogBar(MainHwnd(), kBarId);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->shown) << "made hidden";
    EXPECT_EQ(shown->layout.controls.size(), 3u);
    EXPECT_EQ(Main().GetControlBar(kBarId), &bar);

    Main().ShowControlBar(&bar, TRUE, FALSE);
    EXPECT_TRUE(host.DialogBar(MainHwnd(), kBarId)->shown);

    host.TypeInBar(MainHwnd(), kEdit, "Will it rain?");
    EXPECT_EQ(bar.GetText(kEdit), "Will it rain?");
    // New entries from the program leave what the user typed as it stands.
    bar.SetItems(kList, {"first", "second", "third"});
    EXPECT_EQ(host.DialogBar(MainHwnd(), kBarId)->layout.controls[0].text, "Will it rain?");
    EXPECT_EQ(host.DialogBar(MainHwnd(), kBarId)->layout.controls[1].items.size(), 3u);

    // Choosing only moves the selection and is heard once; activating entry 1 afterwards moves it
    // and then reports the activation, so it is heard twice.
    host.ChooseInBar(MainHwnd(), kList, 2);
    EXPECT_EQ(bar.GetSelection(kList), 2);
    host.ActivateInBar(MainHwnd(), kList, 1);
    EXPECT_EQ(bar.GetSelection(kList), 1);
    host.ClickInBar(MainHwnd(), kButton);
    // Only the user's doings are in the log: neither ShowControlBar nor SetItems, both called by
    // the program, may add a line.
    EXPECT_EQ(bar.heard, (std::vector<std::string>{"100 768 -1", "101 1 2", "101 1 1", "101 2 1",
                                                   "102 0 -1"}));

    bar.heard.clear();
    host.DockDialogBar(MainHwnd(), kBarId, DockSide::Left);
    EXPECT_EQ(bar.GetDockSide(), DockSide::Left);
    host.CloseDialogBar(MainHwnd(), kBarId);
    EXPECT_FALSE(bar.IsVisible());
    EXPECT_EQ(bar.heard, (std::vector<std::string>{"shown", "closed"}));
  });
}

TEST_F(ShellTest, AShortcutMenuSendsTheChosenCommandToItsOwnerOrReturnsIt) {
  RunApp({}, [&] {
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, kRouted + 3, "&Routed");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_GRAYED, kRouted + 4, "&Greyed");

    // Starting the application has already logged events, such as the creation of the main frame,
    // so the log is emptied before the exact comparison.
    Events().clear();
    host.AnswerPopupMenu(kRouted + 3);
    // Without TPM_RETURNCMD the choice is sent to the owner as a command. The application handles
    // kRouted + 3 too, but the main frame comes first and is the only one to log it.
    EXPECT_TRUE(menu.TrackPopupMenu(0, 40, 50, &Main()));
    EXPECT_EQ(Events(), std::vector<std::string>{"main frame"});
    ASSERT_EQ(host.PopupMenus().size(), 1u);
    EXPECT_EQ(host.PopupMenus()[0].screen, CPoint(40, 50));
    EXPECT_EQ(host.PopupMenus()[0].menu.items.size(), 3u);
    EXPECT_TRUE(host.PopupMenus()[0].menu.items[1].separator);

    Events().clear();
    host.AnswerPopupMenu(kRouted + 3);
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &Main()), kRouted + 3);
    EXPECT_TRUE(Events().empty()) << "returned, not sent";

    // Dismissed, then a greyed item: nothing comes of either.
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &Main()), 0u);
    host.AnswerPopupMenu(kRouted + 4);
    EXPECT_FALSE(menu.TrackPopupMenu(0, 0, 0, &Main()));
    EXPECT_TRUE(Events().empty());
    // The host notes an answer that names a greyed item as a failure. Just one is expected, so the
    // dismissed menu before it made none.
    EXPECT_EQ(host.TakeFailures().size(), 1u) << "a greyed item was answered";
  });
}

// Logs the shortcut-menu requests that reach it.
class ContextView : public CWnd {
public:
  std::vector<CPoint> asked;

protected:
  static const platform::MessageMap* GetThisMessageMap() {
    static constexpr std::array kEntries = {ON_WM_CONTEXTMENU<&ContextView::OnContextMenu>()};
    // Linking to the map of CWnd lets messages not listed here find their handlers in the base
    // class.
    static const platform::MessageMap map{CWnd::GetThisMessageMap(), kEntries};
    return &map;
  }
  // Dispatch starts from this virtual function; without the override the entry above would never
  // be looked at.
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
  void OnContextMenu(HWND, CPoint at) { asked.push_back(at); }
};

TEST_F(ShellTest, TheMenuKeyShiftF10AndARightClickAskForTheShortcutMenu) {
  ContextView view;
  // The corner at (100, 200) is what the right click's expected screen point is worked out from.
  ASSERT_TRUE(view.CreateEx(0, "", "", WS_POPUP | WS_VISIBLE, 100, 200, 300, 300, HWND{}, 0));
  struct Case {
    UINT key;
    LPARAM modifiers;
    bool asks;
  };
  const Case cases[] = {
      {VK_APPS, 0, true},           {VK_F10, KF_SHIFT, true},    {VK_F10, 0, false},
      {VK_APPS, KF_CONTROL, false}, {VK_F10, KF_CONTROL, false}, {'M', 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " modifiers " << c.modifiers);
    view.asked.clear();
    host.PressKey(view.m_hWnd, c.key, c.modifiers);
    // A request from the keyboard has no mouse position and carries (-1, -1) instead; a key that
    // doesn't ask must leave the list empty.
    EXPECT_EQ(view.asked, c.asks ? std::vector<CPoint>{CPoint(-1, -1)} : std::vector<CPoint>{});
  }
  view.asked.clear();
  host.RightClick(view.m_hWnd, CPoint(5, 7));
  // The click is given in client coordinates and arrives in screen coordinates: 100 + 5 and 200 +
  // 7.
  EXPECT_EQ(view.asked, std::vector<CPoint>{CPoint(105, 207)}) << "the click's screen point";
  // The view lives on the stack, so its window is ended before the object goes.
  view.DestroyWindow();
}

TEST_F(ShellTest, TheClipboardHoldsWhatWasPutLast) {
  // A clipboard never written to is told apart from one that holds an empty text.
  EXPECT_EQ(host.Clipboard(), std::nullopt);
  EXPECT_TRUE(platform::AfxGetHost().SetClipboardText("one"));
  EXPECT_TRUE(platform::AfxGetHost().SetClipboardText("two\nlines"));
  EXPECT_EQ(host.Clipboard(), "two\nlines");
}

} // namespace
} // namespace shelltest
