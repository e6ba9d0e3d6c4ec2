// CDialogControl: what every control of a dialog shares: it is made from one template entry.
#pragma once

#include "platform/ui/Wnd.h"

class CDialogControl : public CWnd {
public:
  // The template entry the next creation realises.
  void UseTemplateEntry(const platform::DialogControl& entry) { entry_ = &entry; }
  const platform::DialogControl* GetTemplateEntry() const { return entry_; }

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
  void PreCreatePeer(platform::WindowSpec& request) const override;
  // A new window starts from its template, whatever the object held before.
  virtual void OnCreateControl() = 0;

private:
  int OnCreate(CREATESTRUCT* cs);

  const platform::DialogControl* entry_ = nullptr;
};
