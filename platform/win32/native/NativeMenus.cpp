// The Win32 host's shortcut menus and clipboard.
#include "platform/win32/native/NativeWindow.h"

#include <cstring>

namespace platform::win32::native {

std::uint32_t NativeUi::TrackPopup(Window& owner, const MenuPopup& popup, int x, int y) {
  const HWND hwnd = owner.Native().Handle();
  if (!hwnd) return 0;
  const HMENU menu = CreatePopupMenu();
  for (const MenuEntry& item : popup.items) {
    if (item.separator)
      AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    else
      AppendMenuA(menu, MF_STRING | (item.grayed ? MF_GRAYED : 0), item.id, item.text.c_str());
  }
  // The keyboard's menu asks for no point: it comes up at the window's top-left corner.
  POINT at{x, y};
  if (x == -1 && y == -1) {
    at = {0, 0};
    ClientToScreen(hwnd, &at);
  }
  const BOOL chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, at.x,
                                     at.y, 0, hwnd, nullptr);
  DestroyMenu(menu);
  return static_cast<std::uint32_t>(chosen);
}

bool NativeUi::SetClipboardText(std::string_view text) {
  // UTF-16 with Windows' line ends, as other programs paste it.
  std::wstring wide;
  for (const wchar_t c : FromUtf8(text)) {
    if (c == L'\n') wide += L'\r';
    wide += c;
  }
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  bool done = false;
  if (memory) {
    if (void* locked = GlobalLock(memory)) {
      std::memcpy(locked, wide.c_str(), bytes);
      GlobalUnlock(memory);
      done = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    }
    if (!done) GlobalFree(memory);
  }
  CloseClipboard();
  return done;
}

} // namespace platform::win32::native
