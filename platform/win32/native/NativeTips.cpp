// The Win32 host's tips and what assistive technology is told of a window.
#include "platform/win32/native/NativeWindow.h"

#include <oleacc.h>

#include <string>

namespace platform::win32::native {
namespace {

// Gives a window its tooltip and the name and description that assistive technology reads. Tips
// are shared: the Impl's map holds one tooltip control for each top-level window, created on first
// use, and a window with a tip is registered there as a tool. The accessible texts go to the
// system's annotation service, which takes wide strings, so Widen turns each byte into one
// character of the same value.
std::wstring Widen(std::string_view text) {
  std::wstring wide;
  for (const char c : text)
    wide += static_cast<wchar_t>(static_cast<unsigned char>(c));
  return wide;
}

} // namespace

void NativeWindow::SetToolTip(std::string_view text) {
  NativeUi::Impl& ui = ui_;
  if (!hwnd_) return;
  const HWND root = GetAncestor(hwnd_, GA_ROOT);
  HWND& tips = ui.tips[root];
  // IsWindow catches a control destroyed since; tips is a reference, so the new handle lands in
  // the map.
  if (!tips || !IsWindow(tips)) {
    tips = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                           WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, root, nullptr, ui.instance, nullptr);
    if (!tips) return;
    SendMessageA(tips, TTM_SETMAXTIPWIDTH, 0, 400); // lines break at "\n"
  }
  TTTOOLINFOA info{};
  info.cbSize = sizeof info;
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = root;
  info.uId = reinterpret_cast<UINT_PTR>(hwnd_);
  // The pair hwnd and uId names the tool. Its old entry goes first, so a new text replaces it and
  // an empty one just removes the tip.
  SendMessageA(tips, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
  if (text.empty()) return;
  std::string shown(text);
  info.lpszText = shown.data();
  SendMessageA(tips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
}

void NativeWindow::SetAccessibleText(std::string_view name, std::string_view description) {
  const HWND hwnd = hwnd_;
  if (!hwnd) return;
  // Dynamic annotation: the system's own accessible object of the window, with our texts.
  IAccPropServices* services = nullptr;
  // Needs COM started on this thread; on failure no text is set.
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IAccPropServices, reinterpret_cast<void**>(&services))))
    return;
  const std::wstring wideName = Widen(name);
  const std::wstring wideDescription = Widen(description);
  services->SetHwndPropStr(hwnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                           wideName.c_str());
  services->SetHwndPropStr(hwnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                           PROPID_ACC_DESCRIPTION, wideDescription.c_str());
  services->Release();
}

} // namespace platform::win32::native
