// CStatic: a text or picture control of a dialog.
#pragma once

#include "platform/gdi/Bitmap.h"
#include "platform/ui/Wnd.h"

inline constexpr DWORD SS_TYPEMASK = 0x001F;

class CStatic : public CWnd {
public:
  CStatic() = default;

  // An SS_BITMAP static's picture, loaded when its window is made; it takes the picture's size.
  const CBitmap& GetPicture() const { return picture_; }

  // The template entry the next creation realises.
  void UseTemplateEntry(const platform::DialogControl& entry) { entry_ = &entry; }

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
  void PreCreatePeer(platform::WindowSpec& spec) const override;

private:
  int OnCreate(CREATESTRUCT* cs);

  const platform::DialogControl* entry_ = nullptr;
  CBitmap picture_;
};
