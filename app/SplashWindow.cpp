// The splash window: opening, painting, the timer, the message filter and self-deletion.
#include "app/SplashWindow.h"

#include "platform/ui/PaintDC.h"
#include "platform/ui/WinThread.h"
#include "res/resource.h"

#include <array>

namespace {

constexpr UINT_PTR splashTimer = 1;
constexpr UINT splashMilliseconds = 5000;

// A key or a mouse button pressed, in a client area or outside one.
constexpr std::array closingMessages = {
    WM_KEYDOWN,     WM_SYSKEYDOWN,    WM_LBUTTONDOWN,   WM_RBUTTONDOWN,
    WM_MBUTTONDOWN, WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, WM_NCMBUTTONDOWN,
};

} // namespace

BOOL CSplashWindow::splashEnabled = FALSE;
CSplashWindow* CSplashWindow::activeSplash = nullptr;

const platform::MessageMap* CSplashWindow::GetThisMessageMap() {
  static constexpr std::array entries = {
      ON_WM_CREATE<&CSplashWindow::OnCreate>(),
      ON_WM_PAINT<&CSplashWindow::OnPaint>(),
      ON_WM_TIMER<&CSplashWindow::OnTimer>(),
  };
  static const platform::MessageMap map{CWnd::GetThisMessageMap(), entries};
  return &map;
}

CSplashWindow::~CSplashWindow() {
  activeSplash = nullptr;
  splashPicture.DeleteObject();
}

void CSplashWindow::SetSplashEnabled(BOOL enable) {
  splashEnabled = enable;
}

void CSplashWindow::OpenSplash(CWnd* owner) {
  if (!splashEnabled || activeSplash) return;
  // The window deletes itself in PostNcDestroy; the destructor clears activeSplash.
  activeSplash = new CSplashWindow;
  if (!activeSplash->CreateSplash(owner)) {
    // A window that failed after it existed has deleted itself already.
    delete activeSplash;
    return;
  }
  activeSplash->UpdateWindow();
}

BOOL CSplashWindow::CreateSplash(CWnd* owner) {
  if (!splashPicture.LoadBitmap(IDB_SPLASH)) return FALSE;
  BITMAP size;
  splashPicture.GetBitmap(&size);
  // The window class of this framework is the window itself: the arrow cursor, no brush.
  return CreateEx(0, "", "", WS_POPUP | WS_VISIBLE, 0, 0, size.bmWidth, size.bmHeight,
                  owner ? owner->GetSafeHwnd() : HWND{}, 0);
}

int CSplashWindow::OnCreate(LPCREATESTRUCT) {
  if (static_cast<int>(Default()) == -1) return -1;
  // The owner is still hidden here, so this centres on the work area.
  CenterWindow();
  SetTimer(splashTimer, splashMilliseconds, nullptr);
  return 0;
}

void CSplashWindow::OnPaint() {
  CPaintDC dc(this);
  CDC memory;
  if (!memory.CreateCompatibleDC(&dc)) return;
  BITMAP size;
  splashPicture.GetBitmap(&size);
  CBitmap* previous = memory.SelectObject(&splashPicture);
  dc.BitBlt(0, 0, size.bmWidth, size.bmHeight, &memory, 0, 0, SRCCOPY);
  memory.SelectObject(previous);
}

void CSplashWindow::OnTimer(UINT_PTR) {
  CloseSplash();
}

void CSplashWindow::FilterAppMessage(const MSG* msg) {
  if (!activeSplash) return;
  for (const UINT closing : closingMessages) {
    if (msg->message == closing) {
      activeSplash->CloseSplash();
      return;
    }
  }
}

void CSplashWindow::CloseSplash() {
  // Deletes this object: nothing of it is touched after.
  DestroyWindow();
  if (CWnd* main = AfxGetMainWnd()) main->UpdateWindow();
}

void CSplashWindow::PostNcDestroy() {
  delete this;
}
