// The Win32 host's docked panes: a child window of the frame along one side, with a caption that
// closes it or docks it on another side, holding standard controls (an EDIT, a LISTBOX with the
// chosen entry in full below it, a BUTTON). The accessibility services name each control from
// the STATIC label before it.
#include "platform/win32/native/NativeWindow.h"

#include <algorithm>
#include <utility>

namespace platform::win32::native {
namespace {

// Builds and runs the panes docked along the sides of a frame window. SetDialogBar makes a pane's
// windows once for its id and later only refreshes them through Apply; PlaceDialogBars gives each
// shown pane a strip of the frame, and the resulting WM_SIZE brings LayoutBar to arrange its
// controls. What the user does reaches BarProc, which finds its pane again through the parent
// frame and reports by kBarNotify or, for closing and docking, kBarState. The frame's bars_ holds
// all this state, so a pane's window stores none itself.
constexpr char kBarClass[] = "QuorvelBar";
constexpr char kPictureClass[] = "QuorvelBarPicture";
// The framework's own messages: a pane's control to its frame, and the pane's own state.
constexpr UINT kBarNotify = 0x0364;
constexpr UINT kBarState = 0x0365;
// Serves both the Close button and the menu's Close entry, and lies well above the menu's commands
// 1 to 4 for the sides.
constexpr int kCloseId = 0x7FF0;
// For labels and detail boxes, which are not to be found by id: their commands match no entry in
// bar->controls and end in BarProc.
constexpr int kNoId = 0xFFFF;
// The numbers are shared: BarRequest::side carries them, OfferSides uses them to index its names,
// and kBarState reports them.
enum Side { kLeft = 0, kTop = 1, kRight = 2, kBottom = 3 };

// Sizes at 96 dots an inch.
constexpr int kWide = 320, kTall = 220;
constexpr int kCaption = 22, kGap = 6, kLabel = 16, kLine = 22, kButton = 26, kDetail = 120;

// A size at 96 DPI at the density of the window's screen.
int Px(HWND window, int size) {
  return AtDpi(size, TheImpl().DpiOf(window));
}

// The bars' font, made for the density of the window's screen.
HFONT Font(HWND window) {
  return TheImpl().UiFont(window);
}

// An item without a line end comes back whole, because find gives npos and substr then takes
// everything.
std::string FirstLine(const std::string& item) {
  return item.substr(0, item.find('\n'));
}

// Windows' own line ends, which the edit control breaks lines at.
std::wstring WithReturns(std::string_view text) {
  std::wstring wide = FromUtf8(text);
  // After the insert the line feed sits at at + 1, so the search goes on from at + 2; from any
  // earlier it would find the same one again. In "a\nb" it is found at 1, the text becomes
  // "a\r\nb" and the search resumes at 3.
  for (std::size_t at = wide.find(L'\n'); at != std::wstring::npos; at = wide.find(L'\n', at + 2))
    wide.insert(at, 1, L'\r');
  return wide;
}

// The control starts with no size and waits for LayoutBar. For a child window the menu parameter
// carries the id. The font must be sent, since a new control otherwise draws in the system font.
HWND MakeControl(HWND parent, const wchar_t* cls, std::wstring_view text, DWORD style, int id,
                 DWORD exStyle = 0) {
  const HWND made = CreateWindowExW(
      exStyle, cls, std::wstring(text).c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
  if (made) SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(Font(parent)), FALSE);
  return made;
}

// The pane and the control of a picture's window.
const BarControlRequest* PictureOf(HWND hwnd);

// A picture control: the picture at its size at the top left, the pane's face around it.
LRESULT CALLBACK PictureProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // BeginPaint and EndPaint must stay paired and run even without a picture: they mark the window
  // as painted, and without them WM_PAINT would keep coming.
  if (message != WM_PAINT) return DefWindowProcA(hwnd, message, wParam, lParam);
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(hwnd, &ps);
  RECT client{};
  GetClientRect(hwnd, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  const BarControlRequest* control = PictureOf(hwnd);
  if (control && !control->pixels.empty()) {
    const Picture picture{control->pictureWidth, control->pictureHeight, control->pixels.data()};
    // Its pixels are the framework's logical ones: as large as the pane's screen shows them.
    ShowPicture(dc, 0, 0, Px(hwnd, picture.width), Px(hwnd, picture.height), picture);
  }
  EndPaint(hwnd, &ps);
  return 0;
}

void RegisterBarClass() {
  // A static local runs its initializer once, so later panes cost no second registration. If the
  // pane's class could not be registered, the creation in SetDialogBar fails and is dealt with
  // there.
  static const bool registered = [] {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = NativeUi::Impl::BarProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kBarClass;
    const bool bar = RegisterClassExA(&wc) != 0;
    wc.lpfnWndProc = PictureProc;
    wc.lpszClassName = kPictureClass;
    return bar && RegisterClassExA(&wc) != 0;
  }();
  (void)registered;
}

// Needs bar.window and bar.controls set. The order of creation is the order of Tab and of the
// labels' naming, so a label must be made directly before its control.
void MakeControls(DockedBar& bar) {
  for (const BarControlRequest& control : bar.controls) {
    const std::wstring label = FromUtf8(control.label);
    switch (control.kind) {
    case BarControlRequest::Kind::Edit:
      bar.labels[control.id] = MakeControl(bar.window, L"STATIC", label, SS_LEFT, kNoId);
      bar.controlWindows[control.id] =
          MakeControl(bar.window, L"EDIT", FromUtf8(control.text), WS_TABSTOP | ES_AUTOHSCROLL,
                      control.id, WS_EX_CLIENTEDGE);
      break;
    case BarControlRequest::Kind::List:
      bar.labels[control.id] = MakeControl(bar.window, L"STATIC", label, SS_LEFT, kNoId);
      // LBS_NOTIFY makes the list send the LBN_ codes BarProc waits for; LBS_NOINTEGRALHEIGHT
      // keeps the exact height LayoutBar gives instead of rounding it down to whole lines.
      bar.controlWindows[control.id] =
          MakeControl(bar.window, L"LISTBOX", L"",
                      WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                      control.id, WS_EX_CLIENTEDGE);
      // Read-only and out of the Tab order: a multi-line edit would keep the Tab key.
      bar.details[control.id] = MakeControl(
          bar.window, L"EDIT", L"", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, kNoId,
          WS_EX_CLIENTEDGE);
      break;
    case BarControlRequest::Kind::Button:
      bar.controlWindows[control.id] =
          MakeControl(bar.window, L"BUTTON", label, WS_TABSTOP | BS_PUSHBUTTON, control.id);
      break;
    case BarControlRequest::Kind::Picture:
      bar.labels[control.id] = MakeControl(bar.window, L"STATIC", label, SS_LEFT, kNoId);
      bar.controlWindows[control.id] =
          CreateWindowExA(0, kPictureClass, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, bar.window,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)),
                          GetModuleHandleA(nullptr), nullptr);
      break;
    }
  }
  // Last in the Tab order, so that the keyboard comes to the pane's own controls first.
  bar.close = MakeControl(bar.window, L"BUTTON", L"Close", WS_TABSTOP | BS_PUSHBUTTON, kCloseId);
}

// The controls from the top down, a list taking what the others leave.
void LayoutBar(const DockedBar& bar) {
  const auto px = [&bar](int size) { return Px(bar.window, size); };
  RECT client{};
  GetClientRect(bar.window, &client);
  // A pane narrower than its two margins would give a negative width, hence the floor of 0.
  const int width = std::max<int>(client.right - 2 * px(kGap), 0);
  const int closeWidth = px(48);
  MoveWindow(bar.close, client.right - closeWidth - px(2), px(2), closeWidth, px(kCaption - 4),
             TRUE);
  // Sums every height but the lists' own, and must agree with the placing below. At 96 DPI an edit
  // and a list need 22 + 44 + 148 = 214; in a client area 600 high the list gets 600 - 214 - 6 =
  // 380. Without a list the divisor is held at 1, and in a low pane a list keeps at least 40 and
  // the rest runs past the bottom.
  int fixed = px(kCaption);
  int lists = 0;
  for (const BarControlRequest& control : bar.controls) {
    if (control.kind == BarControlRequest::Kind::Edit) fixed += px(kLabel + kLine + kGap);
    if (control.kind == BarControlRequest::Kind::List) fixed += px(kLabel + 2 * kGap + kDetail);
    if (control.kind == BarControlRequest::Kind::Button) fixed += px(kButton + kGap);
    if (control.kind == BarControlRequest::Kind::Picture)
      fixed += px(kLabel + kGap + control.pictureHeight);
    lists += control.kind == BarControlRequest::Kind::List ? 1 : 0;
  }
  // The lists share what is left.
  const int listHeight =
      std::max<int>((client.bottom - fixed - px(kGap)) / std::max(lists, 1), px(40));
  int y = px(kCaption);
  const int x = px(kGap);
  // Moves y down past the window and the gap below it, so the calls must come in the order seen on
  // the screen.
  const auto place = [&](HWND hwnd, int height, int below) {
    MoveWindow(hwnd, x, y, width, height, TRUE);
    y += height + below;
  };
  for (const BarControlRequest& control : bar.controls) {
    const int id = control.id;
    switch (control.kind) {
    case BarControlRequest::Kind::Edit:
      place(bar.labels.at(id), px(kLabel), 0);
      place(bar.controlWindows.at(id), px(kLine), px(kGap));
      break;
    case BarControlRequest::Kind::List:
      place(bar.labels.at(id), px(kLabel), 0);
      place(bar.controlWindows.at(id), listHeight, px(kGap));
      place(bar.details.at(id), px(kDetail), px(kGap));
      break;
    case BarControlRequest::Kind::Button: {
      // The button's own ideal size counts when it answers: an ideal of 130 becomes 146 at 96 DPI,
      // one of 60 is raised to 100. A button that does not know the message gets 140. None grows
      // wider than the pane allows.
      SIZE ideal{};
      const HWND button = bar.controlWindows.at(id);
      const int w = SendMessageW(button, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal))
                        ? std::max<int>(ideal.cx + px(16), px(100))
                        : px(140);
      MoveWindow(button, x, y, std::min(w, width), px(kButton), TRUE);
      y += px(kButton + kGap);
      break;
    }
    case BarControlRequest::Kind::Picture:
      place(bar.labels.at(id), px(kLabel), 0);
      place(bar.controlWindows.at(id), px(control.pictureHeight), px(kGap));
      break;
    }
  }
}

// The list's index is used directly in control->items, which works because Apply adds the entries
// in that order and the list does not sort. With nothing chosen LB_GETCURSEL gives -1 and the box
// is emptied.
void ShowDetail(const DockedBar& bar, int listId) {
  const auto control = std::ranges::find(bar.controls, listId, &BarControlRequest::id);
  const auto detail = bar.details.find(listId);
  if (control == bar.controls.end() || detail == bar.details.end()) return;
  const auto chosen =
      static_cast<int>(SendMessageW(bar.controlWindows.at(listId), LB_GETCURSEL, 0, 0));
  const bool known = chosen >= 0 && chosen < static_cast<int>(control->items.size());
  SetWindowTextW(detail->second,
                 known ? WithReturns(control->items[static_cast<std::size_t>(chosen)]).c_str()
                       : L"");
}

// The lists' entries and chosen entries as the request has them; the edit lines stay as typed.
void Apply(DockedBar& bar, const std::vector<BarControlRequest>& controls) {
  // The new controls go in first because ShowDetail reads its texts from bar.controls; the old
  // ones are kept only to see what changed.
  const std::vector<BarControlRequest> before = std::exchange(bar.controls, controls);
  for (const BarControlRequest& control : bar.controls) {
    if (control.kind == BarControlRequest::Kind::Picture)
      InvalidateRect(bar.controlWindows.at(control.id), nullptr, FALSE);
    if (control.kind != BarControlRequest::Kind::List) continue;
    const HWND list = bar.controlWindows.at(control.id);
    const auto old = std::ranges::find(before, control.id, &BarControlRequest::id);
    // An unchanged list is left alone, which keeps its scroll position. The count is compared too,
    // in case the window and the request have come apart.
    if (old == before.end() || old->items != control.items ||
        SendMessageW(list, LB_GETCOUNT, 0, 0) != static_cast<LRESULT>(control.items.size())) {
      SendMessageW(list, LB_RESETCONTENT, 0, 0);
      const HDC dc = GetDC(list);
      // Measured in the font the list is drawn with. A list box does not work out its widest line
      // itself, so without LB_SETHORIZONTALEXTENT it would offer no sideways scrolling. The old
      // font goes back before the DC is released.
      const HGDIOBJ font = SelectObject(dc, Font(list));
      int widest = 0;
      for (const std::string& item : control.items) {
        const std::wstring line = FromUtf8(FirstLine(item));
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
        SIZE size{};
        GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &size);
        widest = std::max<int>(widest, size.cx);
      }
      SelectObject(dc, font);
      ReleaseDC(list, dc);
      SendMessageW(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + Px(list, 8)), 0);
    }
    // Refilling has dropped the choice, so it is set again here; -1 means none. LB_SETCURSEL sends
    // no LBN_SELCHANGE, so the frame hears nothing of it and the detail has to be refreshed by
    // hand.
    if (SendMessageW(list, LB_GETCURSEL, 0, 0) != control.selection)
      SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(control.selection), 0);
    ShowDetail(bar, control.id);
  }
}

// The frame whose pane this window is, and the pane.
std::pair<FrameWindow*, DockedBar*> BarOf(HWND window) {
  // The pane may be null while the frame is not, so callers test the pane. That happens during
  // CreateWindowExA, when messages already arrive but bar.window is not yet set.
  NativeWindow* parent = window ? TheImpl().WindowOf(GetParent(window)) : nullptr;
  FrameWindow* frame = parent ? parent->AsFrameWindow() : nullptr;
  if (!frame) return {nullptr, nullptr};
  return {frame, frame->BarOf(window)};
}

const BarControlRequest* PictureOf(HWND hwnd) {
  // The picture's parent is the pane, whose parent is the frame. The pointer returned goes into
  // bar->controls and is good only until Apply replaces them.
  const auto [frame, bar] = BarOf(GetParent(hwnd));
  if (!bar) return nullptr;
  const auto it = std::ranges::find(bar->controls, GetDlgCtrlID(hwnd), &BarControlRequest::id);
  return it == bar->controls.end() ? nullptr : &*it;
}

// A right click on the caption: the sides it may dock on.
void OfferSides(FrameWindow& frame, DockedBar& bar, POINT screen) {
  const HMENU menu = CreatePopupMenu();
  const char* names[] = {"Dock on the left", "Dock at the top", "Dock on the right",
                         "Dock at the bottom"};
  // Commands are the side plus one, because TrackPopupMenu returns 0 when nothing is chosen. The
  // right side, 2, is command 3 and comes back as 2 for DockBar. Choosing the present side does
  // nothing.
  for (int side = kLeft; side <= kBottom; ++side)
    AppendMenuA(menu, MF_STRING | (side == bar.side ? MF_CHECKED : 0), side + 1, names[side]);
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, kCloseId, "Close");
  const int chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, screen.x,
                                    screen.y, 0, bar.window, nullptr);
  DestroyMenu(menu);
  if (chosen == kCloseId) {
    frame.CloseBar(bar);
  } else if (chosen >= 1 && chosen - 1 != bar.side) {
    frame.DockBar(bar, chosen - 1);
  }
}

void PaintCaption(HWND hwnd) {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(hwnd, &ps);
  RECT caption{};
  GetClientRect(hwnd, &caption);
  caption.bottom = Px(hwnd, kCaption);
  FillRect(dc, &caption, GetSysColorBrush(COLOR_INACTIVECAPTION));
  wchar_t title[128]{};
  GetWindowTextW(hwnd, title, 128);
  const HGDIOBJ font = SelectObject(dc, Font(hwnd));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_INACTIVECAPTIONTEXT));
  caption.left += Px(hwnd, kGap);
  // DT_NOPREFIX shows an ampersand in the title as it is instead of underlining the next letter.
  DrawTextW(dc, title, -1, &caption, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
  SelectObject(dc, font);
  EndPaint(hwnd, &ps);
}

} // namespace

LRESULT CALLBACK NativeUi::Impl::BarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_SIZE: {
    const auto [frame, bar] = BarOf(hwnd);
    if (bar) LayoutBar(*bar);
    return 0;
  }
  case WM_PAINT:
    PaintCaption(hwnd);
    return 0;
  case WM_CONTEXTMENU: {
    const auto [frame, bar] = BarOf(hwnd);
    // Screen coordinates are signed: left of or above the main screen they are negative, so 0xFFF6
    // must be read as -10.
    POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    // A right click on a control is passed up with that control's handle in wParam, and goes on to
    // the default handling.
    if (!bar || reinterpret_cast<HWND>(wParam) != hwnd) break;
    // The menu was asked for from the keyboard and has no position, so it opens at the pane's top
    // left corner.
    if (lParam == -1) {
      at = {0, 0};
      ClientToScreen(hwnd, &at);
    }
    OfferSides(*frame, *bar, at);
    return 0;
  }
  case WM_COMMAND: {
    const auto [frame, bar] = BarOf(hwnd);
    if (!bar) return 0;
    const int control = LOWORD(wParam);
    UINT code = HIWORD(wParam);
    const auto from = reinterpret_cast<HWND>(lParam);
    if (from && from == bar->close) {
      frame->CloseBar(*bar);
      return 0;
    }
    // Without a control's handle, IDCANCEL and IDOK come from the dialog keys that
    // IsDialogMessageA handles in BarKey.
    if (!from && control == IDCANCEL) {
      frame->FocusSpread();
      return 0;
    }
    HWND window = from;
    int id = control;
    if (!from && control == IDOK) {
      // Enter on a list chooses its entry, as a double click does.
      window = GetFocus();
      id = GetDlgCtrlID(window);
      // Enter in an edit line gets this code too, but it is not EN_CHANGE, so nothing is reported.
      code = LBN_DBLCLK;
    }
    const auto it = std::ranges::find(bar->controls, id, &BarControlRequest::id);
    // The window is compared as well as the id, so a window that only carries the same number, or
    // a focus outside the pane, is ignored.
    if (it == bar->controls.end() || bar->controlWindows.at(id) != window) return 0;
    int index = -1;
    switch (it->kind) {
    case BarControlRequest::Kind::List:
      if (code != LBN_SELCHANGE && code != LBN_DBLCLK) return 0;
      index = static_cast<int>(SendMessageW(window, LB_GETCURSEL, 0, 0));
      if (index < 0) return 0;
      // Done before Deliver, so the full text already fits the choice when the frame acts on it.
      ShowDetail(*bar, id);
      break;
    case BarControlRequest::Kind::Edit:
      if (code != EN_CHANGE) return 0;
      break;
    case BarControlRequest::Kind::Button:
      if (code != BN_CLICKED) return 0;
      break;
    case BarControlRequest::Kind::Picture:
      return 0; // it tells nothing
    }
    // Packed as WM_COMMAND packs it: id 5 with LBN_SELCHANGE, 1, gives 0x00010005. The index is
    // the chosen entry for a list and -1 for the others.
    frame->Deliver(kBarNotify, static_cast<WPARAM>(id & 0xFFFF) | (static_cast<WPARAM>(code) << 16),
                   index);
    return 0;
  }
  default:
    break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Goes to the active document window, or to the frame itself when none is open.
void FrameWindow::FocusSpread() const {
  if (!mdiClient_) return;
  const auto child = reinterpret_cast<HWND>(SendMessageA(mdiClient_, WM_MDIGETACTIVE, 0, 0));
  SetFocus(child ? child : hwnd_);
}

DockedBar* FrameWindow::BarOf(HWND window) {
  for (auto& [id, bar] : bars_) {
    if (bar.window == window) return &bar;
  }
  return nullptr;
}

void FrameWindow::ReportBar(const DockedBar& bar) {
  // Bit 0 tells whether the pane is shown, the bits above it the side: shown on the right is 1 | 2
  // << 1 = 5.
  Deliver(kBarState, bar.id, (bar.shown ? 1 : 0) | (static_cast<LPARAM>(bar.side) << 1));
}

// The user's way of closing, reported to the frame; ShowDialogBar hides without a report. The
// focus is asked for before hiding, which can itself move it.
void FrameWindow::CloseBar(DockedBar& bar) {
  const bool hadKeyboard = IsChild(bar.window, GetFocus());
  bar.shown = false;
  ShowWindow(bar.window, SW_HIDE);
  LayoutFrame();
  if (hadKeyboard) FocusSpread();
  ReportBar(bar);
}

void FrameWindow::DockBar(DockedBar& bar, int side) {
  bar.side = side;
  LayoutFrame();
  ReportBar(bar);
}

void FrameWindow::PlaceDialogBars(RECT& area) {
  // The area is both given and returned: each shown pane cuts its strip off, and the next gets
  // what is left. From 1000 by 700 at 96 DPI a left pane takes 320, then a bottom one takes 220 of
  // the height but only the remaining 680 of the width. A pane never takes more than half of what
  // is left.
  for (auto& [id, bar] : bars_) {
    if (!bar.shown) continue;
    const int wide = std::min<int>(Px(hwnd_, kWide), (area.right - area.left) / 2);
    const int tall = std::min<int>(Px(hwnd_, kTall), (area.bottom - area.top) / 2);
    RECT at = area;
    switch (bar.side) {
    case kLeft:
      at.right = area.left + wide;
      area.left = at.right;
      break;
    case kTop:
      at.bottom = area.top + tall;
      area.top = at.bottom;
      break;
    case kBottom:
      at.top = area.bottom - tall;
      area.bottom = at.top;
      break;
    default:
      at.left = area.right - wide;
      area.right = at.left;
      break;
    }
    MoveWindow(bar.window, at.left, at.top, at.right - at.left, at.bottom - at.top, TRUE);
  }
}

// The detail box under a list is an EDIT as well but does not count, as its kNoId is not among the
// pane's controls.
bool NativeUi::Impl::IsBarEditLine(HWND hwnd) const {
  const HWND parent = hwnd ? GetParent(hwnd) : nullptr;
  if (!parent) return false;
  const auto [frame, bar] = BarOf(parent);
  if (!bar) return false;
  const auto it = std::ranges::find(bar->controls, GetDlgCtrlID(hwnd), &BarControlRequest::id);
  return it != bar->controls.end() && it->kind == BarControlRequest::Kind::Edit;
}

// True means the key is used up and must not be dispatched again. Escape is caught before
// IsDialogMessageA, which otherwise handles Tab and Enter and dispatches the remaining keys
// itself.
bool FrameWindow::BarKey(MSG& msg) {
  if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST || !msg.hwnd) return false;
  for (auto& [barId, bar] : bars_) {
    if (!bar.shown || !IsChild(bar.window, msg.hwnd)) continue;
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
      FocusSpread();
      return true;
    }
    return IsDialogMessageA(bar.window, &msg);
  }
  return false;
}

void FrameWindow::SetDialogBar(const BarRequest& request) {
  if (!hwnd_) return;
  // The controls' windows come from the first request for an id. Later requests must keep the same
  // control ids and kinds, because Apply and LayoutBar look the windows up with at(), which throws
  // for an unknown id.
  auto [it, made] = bars_.try_emplace(request.id);
  DockedBar& bar = it->second;
  if (made) {
    RegisterBarClass();
    bar.id = request.id;
    bar.side = request.side;
    bar.controls = request.controls;
    bar.window = CreateWindowExA(WS_EX_CONTROLPARENT, kBarClass, request.title.c_str(),
                                 WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0, 0, hwnd_,
                                 nullptr, ui_.instance, nullptr);
    // The entry is taken out again, so that no pane without a window stays in bars_ and the next
    // request can try afresh.
    if (!bar.window) {
      bars_.erase(it);
      return;
    }
    MakeControls(bar);
    bar.controls.clear(); // so that Apply fills every list
  }
  SetWindowTextW(bar.window, FromUtf8(request.title).c_str());
  Apply(bar, request.controls);
  // A hidden pane only remembers its new side and takes it when shown. The change came from the
  // program, so it is not reported.
  if (bar.side != request.side) {
    bar.side = request.side;
    if (bar.shown) LayoutFrame();
  }
  // Needed even when the pane keeps its size: new controls have none yet, and a picture's height
  // may have changed.
  LayoutBar(bar);
}

// A repeated request changes nothing. The focus leaves the pane before it is hidden, so that
// typing does not go to an invisible control; SW_SHOWNA shows it without activating it.
void FrameWindow::ShowDialogBar(std::uint32_t barId, bool show) {
  const auto it = bars_.find(barId);
  if (it == bars_.end() || it->second.shown == show) return;
  DockedBar& bar = it->second;
  if (!show && IsChild(bar.window, GetFocus())) FocusSpread();
  bar.shown = show;
  ShowWindow(bar.window, show ? SW_SHOWNA : SW_HIDE);
  LayoutFrame();
}

// Looks in hidden panes too. The first pane with the id answers, so control ids should differ
// between panes; an unknown id gives an empty string.
std::string FrameWindow::DialogBarText(int controlId) const {
  for (const auto& [id, bar] : bars_) {
    const auto it = bar.controlWindows.find(controlId);
    if (it == bar.controlWindows.end()) continue;
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(it->second)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(it->second, text.data(), static_cast<int>(text.size()))));
    return ToUtf8(text);
  }
  return {};
}

void FrameWindow::FocusDialogBarControl(int controlId) {
  for (const auto& [id, bar] : bars_) {
    const auto it = bar.controlWindows.find(controlId);
    if (bar.shown && it != bar.controlWindows.end()) {
      SetFocus(it->second);
      return;
    }
  }
}

// 0 means no control of a shown pane has the focus, so 0 is no usable control id. The Close button
// and the detail boxes are not in controlWindows and give 0 as well.
int FrameWindow::DialogBarFocus() const {
  const HWND focus = GetFocus();
  for (const auto& [id, bar] : bars_) {
    if (!bar.shown) continue;
    for (const auto& [controlId, window] : bar.controlWindows)
      if (window == focus) return controlId;
  }
  return 0;
}

} // namespace platform::win32::native
