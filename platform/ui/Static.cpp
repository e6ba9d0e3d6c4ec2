// CStatic: texts come with the window; a picture static loads and hands over its picture.
#include "platform/ui/Static.h"

const platform::MessageMap* CStatic::GetThisMessageMap() {
  static constexpr platform::MessageEntry entries[] = {ON_WM_CREATE<&CStatic::OnCreate>()};
  static const platform::MessageMap map{CWnd::GetThisMessageMap(), entries};
  return &map;
}

void CStatic::PreCreatePeer(platform::WindowSpec& spec) const {
  spec.kind = platform::WindowKind::Control;
  spec.control = entry_;
}

int CStatic::OnCreate(CREATESTRUCT*) {
  picture_.DeleteObject();
  if (entry_ && (GetStyle() & SS_TYPEMASK) == SS_BITMAP &&
      picture_.LoadBitmap(static_cast<UINT>(entry_->bitmapId))) {
    // The host sizes the control to the picture; the template's size is not used.
    platform::AfxGetHost().SetPicture(m_hWnd, *picture_.GetSurface());
  }
  return 0;
}
