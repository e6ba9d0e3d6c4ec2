// CStatic: texts come with the window; a picture static loads and hands over its picture.
#include "platform/ui/Static.h"

#include <array>

const platform::MessageMap* CStatic::GetThisMessageMap() {
  static constexpr std::array kEntries = {
      ON_MESSAGE<&CStatic::OnDpiChanged>(WM_DPICHANGED),
  };
  static const platform::MessageMap map{CDialogControl::GetThisMessageMap(), kEntries};
  return &map;
}

void CStatic::OnCreateControl() {
  picture_.DeleteObject();
  const platform::DialogControl* entry = GetTemplateEntry();
  if (entry && (GetStyle() & SS_TYPEMASK) == SS_BITMAP &&
      picture_.LoadBitmap(static_cast<UINT>(entry->bitmapId)))
    ShowPicture();
}

void CStatic::ShowPicture() {
  // The host sizes the control to the picture; the template's size is not used. The picture
  // comes at the density of the screen the dialog shows on.
  if (platform::WindowPeer* peer = GetPeer()) peer->SetPicture(*picture_.PictureAt(peer->Scale()));
}

LRESULT CStatic::OnDpiChanged(WPARAM, LPARAM) {
  if (picture_.GetSurface()) ShowPicture();
  return 0;
}
