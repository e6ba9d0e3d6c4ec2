// WindowPeer: the native side of one window, made by the host for the window's kind and held by
// its CWnd from creation until the host destroys it. The framework tells it what to show; it
// decides nothing. A peer of a kind that has no such part (a check box on a frame) ignores it.
#pragma once

#include "platform/ui/FramePeer.h"
#include "platform/ui/Host.h"

#include <string_view>

struct Surface;
class PaintDevice;

namespace platform {

class WindowPeer {
public:
  virtual ~WindowPeer() = default;

  virtual void Show(int showCommand) = 0;
  virtual void Move(const CRect& rect) = 0;
  virtual CRect WindowRect() const = 0; // screen coordinates
  // The client area: the window less its scroll bars shown now (the last SetScrollBars).
  virtual CSize ClientSize() const = 0;
  // The room the window's scroll bars take when shown: a vertical bar's width (cx) and a
  // horizontal bar's height (cy).
  virtual CSize ScrollBarSize() const { return {}; }
  // Device pixels to a logical pixel on the screen the window shows on now: 1, or 2 on a screen
  // of twice the density. Every length a peer takes or gives is logical; the surfaces it is
  // handed carry their own scale.
  virtual double Scale() const = 0;
  virtual void SetText(std::string_view text) = 0;
  // The window's icon, from the icon resource (a document window's shows on its tab).
  virtual void SetIcon(int /*iconId*/) {}
  virtual void Enable(bool enable) = 0;
  virtual void Focus() = 0;

  // Painting: a paint is asked for now and arrives later as WM_PAINT; Present shows the
  // window's backing surface as it stands.
  virtual void RequestPaint() = 0;
  virtual void Present(const Surface& surface) = 0;
  // The toolkit's own paint buffer of the window while the host is painting it (inside the
  // WM_PAINT it sends), nullptr otherwise or where the host keeps no such buffer.
  virtual PaintDevice* PaintBuffer() { return nullptr; }
  virtual void SetScrollBars(const ScrollBarState&, const ScrollBarState&) {}

  // The tip shown while the pointer rests on the window (empty: none). Lines break at "\n".
  virtual void SetToolTip(std::string_view text) = 0;
  // What assistive technology (a screen reader) is told the window is and holds.
  virtual void SetAccessibleText(std::string_view name, std::string_view description) = 0;

  // Controls of dialogs.
  virtual void SetCheck(bool) {}
  virtual void SetProgress(int /*lower*/, int /*upper*/, int /*pos*/) {}
  virtual void SetPicture(const Surface&) {}

  // The frame's part of a main frame's peer; nullptr for other windows.
  virtual FramePeer* AsFrame() { return nullptr; }
};

} // namespace platform
