// The end-to-end tests' eyes on a Windows program under wine: every list box's entries, every
// edit line's text and every button's place on the screen of the visible windows whose title
// starts with the argument, one a line ("list\t<entry>", "edit\t<text>",
// "button\t<x> <y> <width> <height>\t<text>"), as the standard controls tell another program.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  std::string out(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), size,
                                                               nullptr, 0, nullptr, nullptr)),
                  '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), static_cast<int>(out.size()),
                      nullptr, nullptr);
  return out;
}

BOOL CALLBACK Child(HWND hwnd, LPARAM) {
  if (!IsWindowVisible(hwnd)) return TRUE;
  wchar_t cls[64]{};
  GetClassNameW(hwnd, cls, 64);
  if (lstrcmpiW(cls, L"ListBox") == 0) {
    const auto count = SendMessageW(hwnd, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      std::wstring entry(static_cast<std::size_t>(SendMessageW(hwnd, LB_GETTEXTLEN, i, 0)) + 1,
                         L'\0');
      entry.resize(static_cast<std::size_t>(
          SendMessageW(hwnd, LB_GETTEXT, i, reinterpret_cast<LPARAM>(entry.data()))));
      std::printf("list\t%s\n", Utf8(entry).c_str());
    }
    return TRUE;
  }
  // Asked of the control itself: GetWindowText of another program's control gives only the text
  // it was made with.
  std::wstring text(static_cast<std::size_t>(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0)) + 1,
                    L'\0');
  text.resize(static_cast<std::size_t>(
      SendMessageW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  if (lstrcmpiW(cls, L"Edit") == 0) {
    std::printf("edit\t%s\n", Utf8(text).c_str());
  } else if (lstrcmpiW(cls, L"Button") == 0) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    std::printf("button\t%ld %ld %ld %ld\t%s\n", r.left, r.top, r.right - r.left, r.bottom - r.top,
                Utf8(text).c_str());
  }
  return TRUE;
}

BOOL CALLBACK TopLevel(HWND hwnd, LPARAM prefix) {
  wchar_t title[256]{};
  GetWindowTextW(hwnd, title, 256);
  const auto* wanted = reinterpret_cast<const wchar_t*>(prefix);
  if (IsWindowVisible(hwnd) && std::wstring(title).starts_with(wanted))
    EnumChildWindows(hwnd, Child, 0);
  return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window-texts TITLE-PREFIX\n");
    return 2;
  }
  EnumWindows(TopLevel, reinterpret_cast<LPARAM>(argv[1]));
  return 0;
}
