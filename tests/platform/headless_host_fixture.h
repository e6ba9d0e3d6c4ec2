// The headless host's own tests: a small dialog template, a window that runs it modally, and the
// fixture that makes it with its controls.
#pragma once

#include "headless_fixture.h"
#include "ui_test_windows.h"

#include "platform/ui/Dispatch.h"

namespace hosttest {

inline constexpr platform::DialogControl kControls[] = {
    {1, platform::ControlClass::Button, BS_DEFPUSHBUTTON | WS_VISIBLE, "OK", 0, 20, 40, 40, 16},
    {7, platform::ControlClass::Static, SS_LEFT | WS_VISIBLE, "Hello", 0, 4, 4, 80, 8},
};
inline constexpr platform::DialogTemplate kTemplate{
    181, "Questions", DS_MODALFRAME, 10, 20, 100, 80, "MS Sans Serif", 8, kControls};

// A dialog-like window: runs a modal loop on the host; its close box ends the loop.
class ModalWnd : public uitest::LogWnd {
public:
  ModalWnd() {
    kind = platform::WindowKind::Dialog;
    dialog = &kTemplate;
  }
  void Run() { platform::AfxGetHost().RunModalLoop(m_hWnd); }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CLOSE || (message == WM_COMMAND && (wParam & 0xFFFF) == IDOK)) {
      platform::AfxGetHost().EndModalLoop(m_hWnd);
      log.push_back({m_hWnd, message, wParam, lParam});
      return 0;
    }
    return LogWnd::WindowProc(message, wParam, lParam);
  }
};

class HostTest : public HeadlessTest {
protected:
  // A dialog with its controls, made from the template as the dialog classes do.
  void MakeDialog(ModalWnd& dlg, uitest::LogWnd (&controls)[2], CWnd* owner = nullptr) {
    ASSERT_TRUE(dlg.Make(0, 0, 0, 0, WS_POPUP, owner));
    for (int i = 0; i < 2; ++i) {
      controls[i].kind = platform::WindowKind::Control;
      controls[i].control = &kControls[i];
      ASSERT_TRUE(controls[i].Make(0, 0, 0, 0, WS_CHILD | WS_VISIBLE, &dlg, kControls[i].id));
    }
  }
};

} // namespace hosttest
