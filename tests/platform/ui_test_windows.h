// Small windows for the framework's tests: one that logs what reaches it, one of any host kind.
#pragma once

#include "platform/ui/Wnd.h"

#include <functional>
#include <optional>
#include <vector>

namespace uitest {

// Logs every message that reaches WindowProc; optional hooks for paint and pre-translation.
class LogWnd : public CWnd {
public:
  std::vector<MSG> log;
  std::function<void(Surface&)> onPaint;        // draws after the erase
  std::function<bool(const MSG&)> preTranslate; // true: consumed
  std::optional<COLORREF> background = RGB(255, 255, 255);
  platform::WindowKind kind = platform::WindowKind::Popup;
  const platform::DialogTemplate* dialog = nullptr;
  const platform::DialogControl* control = nullptr;
  int paints = 0;

  BOOL Make(int x, int y, int cx, int cy, DWORD style = WS_POPUP, CWnd* parent = nullptr,
            UINT id = 0) {
    return CreateEx(0, "", "", style, x, y, cx, cy, parent ? parent->m_hWnd : HWND{}, id);
  }
  // The messages of one kind that arrived, in order.
  std::vector<MSG> Seen(UINT message) const {
    std::vector<MSG> found;
    for (const MSG& m : log) {
      if (m.message == message) found.push_back(m);
    }
    return found;
  }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    log.push_back({m_hWnd, message, wParam, lParam});
    if (message == WM_PAINT && onPaint && IsInvalid()) {
      ++paints;
      Surface& surface = BeginPaint();
      onPaint(surface);
      EndPaint();
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
  BOOL PreTranslateMessage(MSG* msg) override { return preTranslate && preTranslate(*msg); }

protected:
  void PreCreatePeer(platform::WindowSpec& request) const override {
    request.kind = kind;
    request.dialog = dialog;
    request.control = control;
  }
  std::optional<COLORREF> GetBackgroundColor() const override { return background; }
};

} // namespace uitest
