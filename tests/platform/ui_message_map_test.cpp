// Message maps and command updates: the most derived entry wins, a class without one falls
// through to its base, and a command nobody handles is greyed.
#include "headless_fixture.h"
#include "ui_test_windows.h"

#include "platform/ui/CmdUI.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

// The ids are distinct, and each stands for one way a lookup can end, so a failing case points at
// one rule. Giving an id another entry in either map changes what its cases prove.
constexpr UINT ID_SHARED = 100;      // handled by both classes
constexpr UINT ID_BASE_ONLY = 101;   // only by the base
constexpr UINT ID_BUTTON = 102;      // a button's click, in the derived class
constexpr UINT ID_UPDATED = 103;     // an update handler that disables it despite its handler
constexpr UINT ID_ONLY_UPDATE = 104; // an update handler, no command handler
constexpr UINT ID_CHECK_ONLY = 105;  // an update handler that only sets the check
// Must stay out of both maps, so that a lookup runs through the whole chain and finds nothing.
constexpr UINT ID_NOBODY = 199;
// Has to differ from BN_CLICKED, or the two entries for ID_BUTTON could not be told apart.
constexpr UINT kNotifyCode = 5; // some other notification of the button

// Handlers append their own names to `calls`, which shows which map entry ran. That record is
// separate from the inherited message log, which `Seen` and `log` read.
class Base : public uitest::LogWnd {
public:
  std::vector<std::string> calls;

protected:
  // Chains to CWnd's map, so an id without an entry here is looked up there next. Map and entries
  // are static because callers keep using the returned pointer after the function ends.
  static const platform::MessageMap* GetThisMessageMap() {
    static constexpr platform::MessageEntry entries[] = {
        ON_COMMAND<&Base::OnShared>(ID_SHARED),
        ON_COMMAND<&Base::OnBaseOnly>(ID_BASE_ONLY),
        ON_COMMAND<&Base::OnUpdated>(ID_UPDATED),
        ON_UPDATE_COMMAND_UI<&Base::OnUpdateUpdated>(ID_UPDATED),
        ON_COMMAND<&Base::OnCheckOnly>(ID_CHECK_ONLY),
        ON_UPDATE_COMMAND_UI<&Base::OnUpdateCheckOnly>(ID_CHECK_ONLY),
        ON_WM_TIMER<&Base::OnTimer>(),
    };
    static const platform::MessageMap map{CWnd::GetThisMessageMap(), entries};
    return &map;
  }
  // The virtual call finds the map of the object's real class, while the static function lets a
  // derived class name its base's map as the next link.
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

  // Not virtual: Derived's function of the same name hides this one, so it is the map, not C++
  // overriding, that decides which runs.
  void OnShared() { calls.push_back("Base::OnShared"); }
  void OnBaseOnly() { calls.push_back("Base::OnBaseOnly"); }
  void OnUpdated() { calls.push_back("Base::OnUpdated"); }
  // Its answer outweighs the presence of OnUpdated: the item ends up disabled although the command
  // has a handler.
  void OnUpdateUpdated(CCmdUI* ui) { ui->Enable(FALSE); }
  void OnCheckOnly() { calls.push_back("Base::OnCheckOnly"); }
  // Says nothing about enabling, so the item stays enabled because OnCheckOnly exists. The update
  // ends both enabled and checked.
  void OnUpdateCheckOnly(CCmdUI* ui) { ui->SetCheck(); }
  void OnTimer(UINT_PTR id) { calls.push_back("Base::OnTimer " + std::to_string(id)); }
};

class Derived : public Base {
protected:
  // Names Base's map as the next link. ID_BASE_ONLY has no entry here and is found there, while
  // ID_SHARED is found here first and never gets that far.
  static const platform::MessageMap* GetThisMessageMap() {
    static constexpr platform::MessageEntry entries[] = {
        ON_COMMAND<&Derived::OnShared>(ID_SHARED),
        ON_BN_CLICKED<&Derived::OnButton>(ID_BUTTON),
        ON_CONTROL<&Derived::OnOtherNotify>(kNotifyCode, ID_BUTTON),
        ON_UPDATE_COMMAND_UI<&Derived::OnUpdateOnlyUpdate>(ID_ONLY_UPDATE),
        ON_WM_TIMER<&Derived::OnTimer>(),
        ON_WM_MOUSEMOVE<&Derived::OnMouseMove>(),
        ON_WM_LBUTTONDBLCLK<&Derived::OnLButtonDblClk>(),
    };
    static const platform::MessageMap map{Base::GetThisMessageMap(), entries};
    return &map;
  }
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

  void OnShared() { calls.push_back("Derived::OnShared"); }
  void OnButton() { calls.push_back("Derived::OnButton"); }
  void OnOtherNotify() { calls.push_back("Derived::OnOtherNotify"); }
  // Enables an item that has no command handler. The update reports it enabled, yet routing the
  // same id as a command finds nothing.
  void OnUpdateOnlyUpdate(CCmdUI* ui) { ui->Enable(TRUE); }
  void OnTimer(UINT_PTR id) { calls.push_back("Derived::OnTimer " + std::to_string(id)); }
  void OnMouseMove(UINT keys, CPoint p) { calls.push_back(Mouse("move", keys, p)); }
  void OnLButtonDblClk(UINT keys, CPoint p) { calls.push_back(Mouse("double", keys, p)); }
  static std::string Mouse(const char* what, UINT keys, CPoint p) {
    return std::string(what) + " " + std::to_string(keys) + " " + std::to_string(p.x) + "," +
           std::to_string(p.y);
  }
};

// One lookup and its outcome. `derived` picks the class of the target, and `calls` is the exact
// log after the real run, empty when nothing handles the id.
struct RouteCase {
  const char* name;
  bool derived;
  UINT id;
  int code;
  BOOL handled;
  std::vector<std::string> calls;
};

class RouteTest : public HeadlessTest, public testing::WithParamInterface<RouteCase> {};

TEST_P(RouteTest, FindsTheMostDerivedHandler) {
  const RouteCase& c = GetParam();
  Base base;
  Derived derived;
  // Both arms become a Base reference, so the Derived object is not sliced and its own map is
  // still used.
  Base& target = c.derived ? derived : base;
  // The probe comes first, while the log is still empty. It must give the same answer as the real
  // run below without calling a handler.
  EXPECT_EQ(target.OnCmdMsg(c.id, c.code, nullptr, /*probe=*/true), c.handled);
  EXPECT_TRUE(target.calls.empty()) << "a probe runs nothing";
  EXPECT_EQ(target.OnCmdMsg(c.id, c.code, nullptr), c.handled);
  EXPECT_EQ(target.calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RouteTest,
    testing::Values(
        RouteCase{"DerivedWins", true, ID_SHARED, CN_COMMAND, TRUE, {"Derived::OnShared"}},
        RouteCase{"BaseAlone", false, ID_SHARED, CN_COMMAND, TRUE, {"Base::OnShared"}},
        RouteCase{"FallsThroughToBase", true, ID_BASE_ONLY, CN_COMMAND, TRUE, {"Base::OnBaseOnly"}},
        RouteCase{"ClickCountsAsCommand", true, ID_BUTTON, CN_COMMAND, TRUE, {"Derived::OnButton"}},
        RouteCase{"OtherNotification",
                  true,
                  ID_BUTTON,
                  int{kNotifyCode},
                  TRUE,
                  {"Derived::OnOtherNotify"}},
        RouteCase{"NotInTheBase", false, ID_BUTTON, CN_COMMAND, FALSE, {}},
        RouteCase{"Nobody", true, ID_NOBODY, CN_COMMAND, FALSE, {}},
        RouteCase{"UpdateIsNotACommand", true, ID_ONLY_UPDATE, CN_COMMAND, FALSE, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct UpdateCase {
  const char* name;
  UINT id;
  bool enabled;
  bool checked;
};

class CmdUITest : public HeadlessTest, public testing::WithParamInterface<UpdateCase> {};

TEST_P(CmdUITest, UpdateHandlerDecidesElseAHandlerEnables) {
  Derived target;
  CCmdUI ui(GetParam().id);
  // Asks the target for an update handler first. With ID_ONLY_UPDATE that handler enables the
  // item; with ID_SHARED there is none, and the command handler's existence enables it.
  ui.DoUpdate(target);
  EXPECT_EQ(ui.IsEnabled(), GetParam().enabled);
  EXPECT_EQ(ui.IsChecked(), GetParam().checked);
  EXPECT_TRUE(target.calls.empty()) << "an update runs no command";
}

INSTANTIATE_TEST_SUITE_P(Cases, CmdUITest,
                         testing::Values(UpdateCase{"NobodyHandles", ID_NOBODY, false, false},
                                         UpdateCase{"Handled", ID_SHARED, true, false},
                                         UpdateCase{"HandledInBase", ID_BASE_ONLY, true, false},
                                         UpdateCase{"UpdateDisables", ID_UPDATED, false, false},
                                         UpdateCase{"UpdateEnables", ID_ONLY_UPDATE, true, false},
                                         UpdateCase{"CheckOnly", ID_CHECK_ONLY, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain TEST uses the name only as a suite name, so the HeadlessTest fixture is not involved.
// The parameterised cases run under the prefix Cases/, which keeps the two suites apart.
TEST(CmdUITest, AnUpdateForgetsThePreviousOne) {
  Derived target;
  CCmdUI ui(ID_UPDATED);
  ui.DoUpdate(target);
  ASSERT_FALSE(ui.IsEnabled());
  ui.m_nID = ID_SHARED; // the same object reused for the next item, as a menu does
  ui.DoUpdate(target);
  EXPECT_TRUE(ui.IsEnabled());
}

// Through the host: messages reach the map of the window they are pumped to.
using DispatchTest = HeadlessTest;

TEST_F(DispatchTest, PumpedMessagesReachTheMessageMap) {
  Derived wnd;
  ASSERT_TRUE(wnd.Make(0, 0, 100, 100, WS_POPUP | WS_VISIBLE));
  uitest::LogWnd button;
  // Static, so the description outlives every use of the pointer stored in `button.control`.
  static constexpr platform::DialogControl kButton{
      int{ID_BUTTON}, platform::ControlClass::Button, BS_PUSHBUTTON, "Go", 0, 10, 10, 40, 14};
  button.kind = platform::WindowKind::Control;
  button.control = &kButton;
  // Being a child of `wnd` with this id is what makes its click arrive at `wnd` as a WM_COMMAND
  // carrying ID_BUTTON.
  ASSERT_TRUE(button.Make(0, 0, 0, 0, WS_CHILD | WS_VISIBLE, &wnd, ID_BUTTON));

  host.Command(wnd.m_hWnd, ID_SHARED);
  host.Command(wnd.m_hWnd, ID_BASE_ONLY);
  host.Command(wnd.m_hWnd, ID_NOBODY);
  EXPECT_TRUE(host.ClickControl(wnd.m_hWnd, ID_BUTTON));
  wnd.SetTimer(3, 10, nullptr);
  // Exactly one interval of the 10 ms timer passes, so OnTimer is logged once, with timer id 3.
  host.AdvanceTime(10);
  EXPECT_THAT(wnd.calls, testing::ElementsAre("Derived::OnShared", "Base::OnBaseOnly",
                                              "Derived::OnButton", "Derived::OnTimer 3"));
  EXPECT_EQ(button.Seen(WM_LBUTTONDOWN).size(), 1u);
  // Three host commands and one click. ID_NOBODY's message arrives too, though it adds nothing to
  // `calls`.
  ASSERT_EQ(wnd.Seen(WM_COMMAND).size(), 4u);
  const MSG click = wnd.Seen(WM_COMMAND).back();
  // The low word holds the control's id and the high word the notification code; lParam holds the
  // button's handle.
  EXPECT_EQ(click.wParam, WPARAM{ID_BUTTON} | (WPARAM{BN_CLICKED} << 16));
  EXPECT_EQ(click.lParam, LPARAM{button.m_hWnd.id});
}

TEST_F(DispatchTest, MouseHandlersGetTheKeysHeldAndSignedClientPoints) {
  Derived wnd;
  ASSERT_TRUE(wnd.Make(0, 0, 100, 100, WS_POPUP | WS_VISIBLE));
  host.MouseMove(wnd.m_hWnd, {12, 34});
  // The point must survive packing into 16-bit halves with its sign: read as unsigned, -5 would
  // come out as 65531. The keys are MK_LBUTTON (1) plus MK_SHIFT (4), logged as 5.
  host.MouseMove(wnd.m_hWnd, {-5, -7}, MK_LBUTTON | MK_SHIFT); // dragged out past the corner
  host.DoubleClick(wnd.m_hWnd, {60, 70});
  EXPECT_THAT(wnd.calls, testing::ElementsAre("move 0 12,34", "move 5 -5,-7", "double 1 60,70"));
  // As Windows reports a double-click: the second press comes as WM_LBUTTONDBLCLK.
  std::vector<UINT> buttons;
  for (const MSG& m : wnd.log) {
    // The three left-button messages have consecutive values, so this range keeps them and drops
    // the WM_MOUSEMOVE entries.
    if (m.message >= WM_LBUTTONDOWN && m.message <= WM_LBUTTONDBLCLK) buttons.push_back(m.message);
  }
  EXPECT_THAT(buttons,
              testing::ElementsAre(WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP));
}

} // namespace
