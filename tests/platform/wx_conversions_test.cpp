// The wx host's translations: keys to virtual keys and messages, scroll bars both ways, menu texts
// and their GTK key names, surfaces to images.
#include "platform/gdi/Surface.h"
#include "platform/wx/InputMessages.h"
#include "platform/wx/MenuBarBuilder.h"
#include "platform/wx/MenuKeyText.h"
#include "platform/wx/MessageText.h"
#include "platform/wx/ScrollBarMapping.h"
#include "platform/wx/SurfaceImage.h"
#include "platform/wx/Text.h"

#include <gtest/gtest.h>

namespace platform::wx {
namespace {

// Calls the wx host's translation functions directly and compares their results; no window is
// made, and the HWND values are plain numbers that merely have to come back in the message. Input
// goes one way, from wx key codes, buttons and points to the MSG the framework expects. Scroll
// bars go both ways: a framework range is shifted to start at zero for wx, and a wx thumb position
// is shifted back. Texts, menu keys and surfaces are turned into what wx and GTK take. The tests
// share no state, so their order doesn't matter.
TEST(WxText, BytesThatAreNotUtf8ShowAsReplacementCharacters) {
  EXPECT_EQ(ToWx("\xff\xfe.txt"), wxString(L"\uFFFD\uFFFD.txt"));
  EXPECT_EQ(ToWx("caf\xc3\xa9"), wxString(L"caf\u00E9"));
  EXPECT_EQ(FromWx(ToWx("caf\xc3\xa9 \xe2\x80\xa6")), "caf\xc3\xa9 \xe2\x80\xa6");
}

TEST(WxText, UnbrokenRunsWiderThanTheBoxAreShortenedInTheMiddle) {
  // Seven units for any character, so a box of 70 holds ten characters and one of 700 holds a
  // hundred.
  const auto width = [](const wxString& s) { return static_cast<int>(s.length()) * 7; };
  const wxString ellipsis = wxString::FromUTF8("\xE2\x80\xA6");
  // Short words and line breaks stay as they are; GTK wraps between them.
  const wxString words = "Cannot open /tmp/a b.\nIt is not a regular file.";
  // The text as a whole is far wider than 70, but its longest run, seven characters, needs just
  // 49.
  EXPECT_EQ(FitUnbrokenRuns(words, 70, width), words);
  const wxString path = "/home/" + wxString('x', 100000) + "/end.txt";
  const wxString fitted = FitUnbrokenRuns("Cannot open " + path + ".", 700, width);
  ASSERT_TRUE(fitted.StartsWith("Cannot open /home/xx"));
  EXPECT_TRUE(fitted.EndsWith("xx/end.txt.")) << fitted;
  // Starts after the intact words. The final full stop belongs to the run, because no space
  // separates it from the path.
  const wxString run = fitted.Mid(std::string("Cannot open ").size());
  EXPECT_LE(width(run), 700);
  // At most one more character could have fitted, as two need 14 units.
  EXPECT_GT(width(run), 700 - 14); // as much of the name as fits
  EXPECT_EQ(run.Freq(ellipsis[0]), 1);
  // Characters beyond ASCII are kept whole.
  const wxString wide = wxString(L'\u00E9', 300);
  // Five characters, the ellipsis and four more make ten, exactly 70 units; the odd character goes
  // to the front part.
  EXPECT_EQ(FitUnbrokenRuns(wide, 70, width),
            wxString(L'\u00E9', 5) + ellipsis + wxString(L'\u00E9', 4));
}

// Letters give the same key in either case, and both Enter keys give VK_RETURN. A code without a
// virtual key gives an empty optional rather than zero.
TEST(WxKeys, VirtualKeysOfWxCodes) {
  struct Case {
    int wxCode;
    std::optional<UINT> vk;
  };
  const Case cases[] = {
      {'A', 'A'},
      {'n', 'N'},
      {'7', '7'},
      {WXK_F1, 0x70},
      {WXK_F6, VK_F6},
      {WXK_F10, VK_F10},
      {WXK_F12, 0x7B},
      {WXK_RETURN, VK_RETURN},
      {WXK_NUMPAD_ENTER, VK_RETURN},
      {WXK_ESCAPE, VK_ESCAPE},
      {WXK_BACK, VK_BACK},
      {WXK_DELETE, VK_DELETE},
      {WXK_INSERT, VK_INSERT},
      {WXK_TAB, VK_TAB},
      {WXK_LEFT, 0x25},
      {WXK_DOWN, 0x28},
      {WXK_NUMPAD3, 0x63},
      {WXK_CAPITAL, VK_CAPITAL},
      {',', 0xBC},
      {WXK_NONE, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VirtualKeyFromWx(c.wxCode), c.vk) << c.wxCode;
}

TEST(WxKeys, AltAndF10AreSystemKeysAndModifiersTravelInLParam) {
  const HWND target{7};
  // The braces hold shift, control and alt, in that order.
  const auto ctrlN = KeyDownMessage(target, 'N', {false, true, false});
  // Asserted because the lines below dereference the optional.
  ASSERT_TRUE(ctrlN);
  EXPECT_EQ(ctrlN->message, WM_KEYDOWN);
  EXPECT_EQ(ctrlN->wParam, WPARAM{'N'});
  EXPECT_EQ(ctrlN->lParam, KF_CONTROL);
  EXPECT_EQ(ctrlN->hwnd, target);

  const auto altBack = KeyDownMessage(target, WXK_BACK, {false, false, true});
  ASSERT_TRUE(altBack);
  EXPECT_EQ(altBack->message, WM_SYSKEYDOWN);
  EXPECT_EQ(altBack->lParam, KF_ALT);

  // F10 is a system key even without Alt, so Shift appears in lParam while the message stays
  // WM_SYSKEYDOWN.
  const auto shiftF10 = KeyDownMessage(target, WXK_F10, {true, false, false});
  ASSERT_TRUE(shiftF10);
  EXPECT_EQ(shiftF10->message, WM_SYSKEYDOWN);
  EXPECT_EQ(shiftF10->lParam, KF_SHIFT);

  EXPECT_FALSE(KeyDownMessage(target, WXK_NONE, {}));
}

TEST(WxMouse, ButtonPressesCarryThePointAndButtonState) {
  const MSG left = ButtonDownMessage(HWND{3}, MouseButton::Left, 12, 345, {true, true, false});
  EXPECT_EQ(left.message, WM_LBUTTONDOWN);
  // The pressed button counts as held: MK_LBUTTON is 1, MK_SHIFT 4 and MK_CONTROL 8.
  EXPECT_EQ(left.wParam, WPARAM{0x1 | 0x4 | 0x8});
  EXPECT_EQ(left.lParam & 0xFFFF, 12);
  EXPECT_EQ((left.lParam >> 16) & 0xFFFF, 345);
  EXPECT_EQ(ButtonDownMessage(HWND{3}, MouseButton::Right, 0, 0, {}).message, WM_RBUTTONDOWN);
  EXPECT_EQ(ButtonDownMessage(HWND{3}, MouseButton::Middle, 0, 0, {}).message, WM_MBUTTONDOWN);
}

// In these messages wParam is a Win32 hit-test code instead of the held buttons: 7 is the vertical
// scroll bar, 6 the horizontal one and 5 the menu.
TEST(WxMouse, PressesOnAScrollBarOrTheMenuBarAreNonClientWithThePartAndTheScreenPoint) {
  struct Case {
    MouseButton button;
    FramePart part;
    UINT message;
    WPARAM hit;
  };
  const Case cases[] = {
      {MouseButton::Left, FramePart::VerticalScrollBar, WM_NCLBUTTONDOWN, 7},
      {MouseButton::Left, FramePart::HorizontalScrollBar, WM_NCLBUTTONDOWN, 6},
      {MouseButton::Right, FramePart::VerticalScrollBar, WM_NCRBUTTONDOWN, 7},
      {MouseButton::Middle, FramePart::HorizontalScrollBar, WM_NCMBUTTONDOWN, 6},
      {MouseButton::Left, FramePart::MenuBar, WM_NCLBUTTONDOWN, 5},
      {MouseButton::Right, FramePart::MenuBar, WM_NCRBUTTONDOWN, 5},
  };
  for (const auto& c : cases) {
    const MSG press = NonClientButtonDownMessage(HWND{4}, c.button, c.part, 1270, 990);
    EXPECT_EQ(press.hwnd, HWND{4});
    EXPECT_EQ(press.message, c.message);
    EXPECT_EQ(press.wParam, c.hit);
    EXPECT_EQ(press.lParam, 1270 | (990 << 16));
  }
}

TEST(WxMouse, MovesAndDoubleClicksCarryThePointAndWhatIsHeld) {
  const MSG move = MouseMoveMessage(HWND{3}, -2, 40, {false, true, true}, {false, true, false});
  EXPECT_EQ(move.message, WM_MOUSEMOVE);
  EXPECT_EQ(move.wParam, MK_RBUTTON | MK_MBUTTON | MK_CONTROL);
  // Minus two is stored as 0xFFFE in the low word, so the sign returns only through the cast to
  // short.
  EXPECT_EQ(static_cast<short>(move.lParam & 0xFFFF), -2);
  EXPECT_EQ((move.lParam >> 16) & 0xFFFF, 40);
  EXPECT_EQ(MouseMoveMessage(HWND{3}, 0, 0, {}, {}).wParam, WPARAM{0});

  const MSG twice = DoubleClickMessage(HWND{3}, 7, 9, {true, false, false});
  EXPECT_EQ(twice.message, WM_LBUTTONDBLCLK);
  // The left button is reported although the caller passes just the modifiers.
  EXPECT_EQ(twice.wParam, MK_LBUTTON | MK_SHIFT);
  EXPECT_EQ(twice.lParam, 7 | (9 << 16));
}

TEST(WxScrollBars, FrameworkRangesBecomeWxBarsWithTheSameLastPosition) {
  struct Case {
    ScrollBarState state;
    WxScrollBar bar;
  };
  // A state is minimum, maximum, page, position and visibility; a bar is position, thumb and
  // range. For 10..109 at 50 the position becomes 50 - 10 = 40 and the range 109 - 10 + 1 = 100,
  // with a thumb of 1 in place of the zero page. A hidden bar or an empty range such as 5..4
  // becomes all zeros.
  const Case cases[] = {
      // The spread: 0..1999 with a page of 800 at 750; wx's last position 1200 = 1999 - 800 + 1.
      {{0, 1999, 800, 750, true}, {750, 800, 2000}},
      {{10, 109, 0, 50, true}, {40, 1, 100}},
      {{0, 1999, 800, 750, false}, {0, 0, 0}},
      {{5, 4, 0, 0, true}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    const WxScrollBar bar = ToWxScrollBar(c.state);
    EXPECT_EQ(bar, c.bar) << c.state.minPos << ".." << c.state.maxPos;
    // A page of zero is left out because its thumb of 1 doesn't equal the page, so the formula
    // wouldn't hold.
    if (c.state.visible && c.state.page > 0) {
      EXPECT_EQ(bar.range - bar.thumb + c.state.minPos, c.state.maxPos - c.state.page + 1);
    }
  }
}

// The wx position 250 counts from zero, so the minimum of 100 is added and 350 goes into the high
// word. Line and page codes carry no position, and their high word stays zero.
TEST(WxScrollBars, ThumbCodesCarryTheFrameworkPosition) {
  const ScrollBarState bar{100, 1099, 200, 0, true};
  EXPECT_EQ(ScrollWParam(SB_THUMBTRACK, 250, bar), WPARAM{SB_THUMBTRACK | (350 << 16)});
  EXPECT_EQ(ScrollWParam(SB_THUMBPOSITION, 0, bar), WPARAM{SB_THUMBPOSITION | (100 << 16)});
  EXPECT_EQ(ScrollWParam(SB_LINEDOWN, 250, bar), WPARAM{SB_LINEDOWN});
  EXPECT_EQ(ScrollWParam(SB_PAGEUP, 250, bar), WPARAM{SB_PAGEUP});
}

// The text is split at the tab; without one the key part is empty.
TEST(WxMenus, KeyTextLeavesTheLabelAndGetsAGtkName) {
  EXPECT_EQ(SplitMenuText("&New\tCtrl+N"), (MenuText{"&New", "Ctrl+N"}));
  EXPECT_EQ(SplitMenuText("E&xit"), (MenuText{"E&xit", ""}));
  EXPECT_EQ(SplitMenuText("&Do reading. . ."), (MenuText{"&Do reading. . .", ""}));
  // Letters become lower case and modifiers get angle brackets. An unknown modifier or key empties
  // the whole name, so no half-translated shortcut is produced.
  const std::pair<std::string_view, std::string_view> names[] = {
      {"Ctrl+N", "<Control>n"},
      {"Ctrl+O", "<Control>o"},
      {"Shift+Del", "<Shift>Delete"},
      {"Alt+Backspace", "<Alt>BackSpace"},
      {"Ctrl+Shift+F6", "<Control><Shift>F6"},
      {"F6", "F6"},
      {"Ctrl+Ins", "<Control>Insert"},
      {"Hyper+N", ""},
      {"Ctrl+Frobnicate", ""},
  };
  for (const auto& [text, name] : names)
    EXPECT_EQ(GtkAcceleratorName(text), name) << text;
}

TEST(WxPictures, SurfacePixelsBecomeRgbBytesAndPartsAreClipped) {
  // Pixels are 0x00RRGGBB, and three different bytes per test pixel make a swapped channel show
  // up.
  Surface surface(3, 2, 0x00FFFFFF);
  surface.at(0, 0) = 0x00123456;
  surface.at(2, 1) = 0x00ABCDEF;
  const wxImage whole = ImageFromSurface(surface);
  ASSERT_TRUE(whole.IsOk());
  EXPECT_EQ(whole.GetWidth(), 3);
  EXPECT_EQ(whole.GetHeight(), 2);
  EXPECT_EQ(whole.GetRed(0, 0), 0x12);
  EXPECT_EQ(whole.GetGreen(0, 0), 0x34);
  EXPECT_EQ(whole.GetBlue(0, 0), 0x56);
  EXPECT_EQ(whole.GetRed(2, 1), 0xAB);
  EXPECT_EQ(whole.GetBlue(2, 1), 0xEF);
  // A tool button cut from the right, running past the picture.
  const wxImage part = ImageFromSurface(surface, CRect(2, 0, 4, 2));
  ASSERT_TRUE(part.IsOk());
  EXPECT_EQ(part.GetWidth(), 1);
  // Column 0 of the part is column 2 of the surface, so this is the 0x00ABCDEF pixel. Of the two
  // columns asked for, just that one exists.
  EXPECT_EQ(part.GetGreen(0, 1), 0xCD);
  // With nothing left after clipping, or with an empty surface, the result is an invalid image
  // that callers can detect with IsOk.
  EXPECT_FALSE(ImageFromSurface(surface, CRect(5, 0, 8, 2)).IsOk());
  EXPECT_FALSE(ImageFromSurface(Surface()).IsOk());
}

} // namespace
} // namespace platform::wx
