// CStatic: a text or picture control of a dialog.
#pragma once

#include "platform/gdi/Bitmap.h"
#include "platform/ui/DialogControl.h"

inline constexpr DWORD SS_TYPEMASK = 0x001F;

class CStatic : public CDialogControl {
public:
  CStatic() = default;

  // An SS_BITMAP static's picture, loaded when its window is made; it takes the picture's size.
  const CBitmap& GetPicture() const { return picture_; }

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
  void OnCreateControl() override;

private:
  // The picture again at the density of the screen the dialog shows on now.
  LRESULT OnDpiChanged(WPARAM, LPARAM);
  void ShowPicture();

  CBitmap picture_;
};
