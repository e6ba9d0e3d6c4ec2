// The standard controls' texts, asked of the controls themselves as another program asks.
#include "platform/win32/native/ControlTexts.h"

#include "platform/win32/native/NativeState.h"

namespace platform::win32::native {
namespace {

// Collects the texts of another program's controls by walking the windows twice over: TopLevel
// picks the visible windows by title, and Child visits the descendants of each. One Search travels
// through both callbacks as their LPARAM, giving the prefix and gathering the lines. Both
// enumerations finish before they return, so it can live on the stack of ControlTexts.
struct Search {
  std::wstring_view titlePrefix;
  std::vector<std::string> lines;
};

// Asked of the control itself: GetWindowText of another program's control gives only the text
// it was made with.
std::wstring TextOf(HWND control) {
  // One character more for the terminating null, which WM_GETTEXT writes but leaves out of the
  // count it returns; the resize then cuts it off.
  std::wstring text(static_cast<std::size_t>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0)) + 1,
                    L'\0');
  text.resize(static_cast<std::size_t>(
      SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

// Returning TRUE keeps the enumeration going, for hidden and unknown controls too. The class name
// must match in full, though in either case.
BOOL CALLBACK Child(HWND hwnd, LPARAM param) {
  if (!IsWindowVisible(hwnd)) return TRUE;
  auto& lines = reinterpret_cast<Search*>(param)->lines;
  wchar_t cls[64]{};
  GetClassNameW(hwnd, cls, 64);
  if (lstrcmpiW(cls, L"ListBox") == 0) {
    const auto count = SendMessageW(hwnd, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      std::wstring entry(static_cast<std::size_t>(SendMessageW(hwnd, LB_GETTEXTLEN, i, 0)) + 1,
                         L'\0');
      entry.resize(static_cast<std::size_t>(
          SendMessageW(hwnd, LB_GETTEXT, i, reinterpret_cast<LPARAM>(entry.data()))));
      lines.push_back("list\t" + ToUtf8(entry));
    }
  } else if (lstrcmpiW(cls, L"Edit") == 0) {
    lines.push_back("edit\t" + ToUtf8(TextOf(hwnd)));
  } else if (lstrcmpiW(cls, L"Button") == 0) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    lines.push_back("button\t" + std::to_string(r.left) + ' ' + std::to_string(r.top) + ' ' +
                    std::to_string(r.right - r.left) + ' ' + std::to_string(r.bottom - r.top) +
                    '\t' + ToUtf8(TextOf(hwnd)));
  }
  return TRUE;
}

BOOL CALLBACK TopLevel(HWND hwnd, LPARAM param) {
  // Holds 255 characters and the null, so a longer prefix matches no window.
  wchar_t title[256]{};
  GetWindowTextW(hwnd, title, 256);
  const auto* search = reinterpret_cast<const Search*>(param);
  if (IsWindowVisible(hwnd) && std::wstring_view(title).starts_with(search->titlePrefix))
    EnumChildWindows(hwnd, Child, param);
  return TRUE;
}

} // namespace

std::vector<std::string> ControlTexts(std::wstring_view titlePrefix) {
  Search search{titlePrefix, {}};
  EnumWindows(TopLevel, reinterpret_cast<LPARAM>(&search));
  // A member of a local is not moved by itself on return; without the move the lines would be
  // copied.
  return std::move(search.lines);
}

} // namespace platform::win32::native
