// The peers of a document window, a view's canvas and a dialog's control.
#include "platform/wx/ChildPeers.h"

#include "platform/gdi/Surface.h"
#include "platform/wx/CanvasWindow.h"
#include "platform/wx/ChildWindow.h"
#include "platform/wx/DialogWindow.h"
#include "platform/wx/FrameWindow.h"
#include "platform/wx/IconBundle.h"
#include "platform/wx/SurfaceImage.h"
#include "platform/wx/Text.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/gauge.h>
#include <wx/statbmp.h>
#include <wx/weakref.h>

namespace platform::wx {

DocumentPeer::DocumentPeer(HWND hwnd, ChildWindow& window, FrameWindow& frame)
    : WxPeer(hwnd, window), child_(window), frame_(frame) {}

wxWindow* DocumentPeer::Owner() const {
  return &frame_;
}

void DocumentPeer::SetText(std::string_view text) {
  child_.SetTitle(ToWx(text)); // its tab's
}

void DocumentPeer::SetIcon(int iconId) {
  const wxIconBundle icons = MakeIconBundle(iconId);
  if (!icons.IsEmpty()) child_.SetIcons(icons); // its tab's small picture
}

void DocumentPeer::BringPageForward() {
  child_.Activate();
  // wxAUI hands the keyboard to the tab strip as it brings a page forward; given to the page at
  // once, the strip is drawn once, not again a turn later as it loses it.
  frame_.KeyboardToPage();
  frame_.GiveKeyboardBack();
}

void DocumentPeer::Destroy() {
  // The page goes on the next turn of the loop (its event may be the one being handled), and
  // a closed spread window may have had the keyboard.
  wxWeakRef<wxWindow> ref(&child_);
  wxWeakRef<FrameWindow> frameRef(&frame_);
  wxTheApp->CallAfter([ref, frameRef] {
    if (wxWindow* window = ref.get()) window->Destroy();
    if (FrameWindow* frame = frameRef.get()) frame->GiveKeyboardBack();
  });
}

CanvasPeer::CanvasPeer(HWND hwnd, CanvasWindow& window)
    : PicturePeer(window.Picture(), hwnd, window), canvas_(window) {}

CSize CanvasPeer::ClientSize() const {
  // GTK's own client size of a canvas lags behind its bars until its next layout.
  return canvas_.ClientSize();
}

CSize CanvasPeer::ScrollBarSize() const {
  return canvas_.BarSize();
}

void CanvasPeer::SetScrollBars(const ScrollBarState& horz, const ScrollBarState& vert) {
  canvas_.SetScrollBars(horz, vert);
}

void ControlPeer::SetText(std::string_view text) {
  if (made_.label) {
    DialogWindow::SetText(*made_.label, text);
  } else {
    window_.SetLabel(ToWx(text));
  }
}

void ControlPeer::SetCheck(bool checked) {
  if (made_.radio) DialogWindow::SetCheck(*made_.radio, checked);
}

void ControlPeer::SetProgress(int lower, int upper, int pos) {
  if (!made_.gauge) return;
  const int range = std::max(upper - lower, 1);
  made_.gauge->SetRange(range);
  made_.gauge->SetValue(std::clamp(pos - lower, 0, range));
}

void ControlPeer::SetPicture(const Surface& picture) {
  if (!made_.picture) return;
  made_.picture->SetBitmap(BitmapFromSurface(picture));
  made_.picture->SetSize(picture.logicalWidth(), picture.logicalHeight());
}

} // namespace platform::wx
