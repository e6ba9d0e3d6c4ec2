// CWnd: a window. The framework owns its state (style, scroll bars, backing surface, invalid
// flags); the host realises a native peer for it.
#pragma once

#include "platform/base/Rect.h"
#include "platform/base/String.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/CreateStruct.h"
#include "platform/ui/Host.h"
#include "platform/ui/WindowPeer.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

struct Surface;
class PaintDevice;

class CWnd : public CCmdTarget {
public:
  CWnd();
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd;
  HWND GetSafeHwnd() const { return m_hWnd; }
  // The native side of the window, from its creation until its destruction; nullptr else.
  platform::WindowPeer* GetPeer() const { return peer_; }
  // The window behind a handle, or nullptr once it is gone.
  static CWnd* FromHandle(HWND hwnd);

  // Creation and destruction. A window's last step is PostNcDestroy, where it may delete itself.
  virtual BOOL CreateEx(DWORD exStyle, std::string_view className, std::string_view windowName,
                        DWORD style, int x, int y, int cx, int cy, HWND parent, UINT id,
                        void* param = nullptr);
  BOOL Create(std::string_view className, std::string_view windowName, DWORD style,
              const CRect& rect, CWnd* parent, UINT id, void* param = nullptr);
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  virtual BOOL DestroyWindow();

  // Messages.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL PreTranslateMessage(MSG* msg);
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return WindowProc(message, wParam, lParam);
  }
  // The default processing of the message being handled.
  LRESULT Default();

  // Painting into the window's backing surface, shown by the host.
  void Invalidate(BOOL erase = TRUE);
  void InvalidateRect(const CRect* rect, BOOL erase = TRUE);
  void UpdateWindow();
  bool IsInvalid() const { return invalid_; }
  bool IsErasePending() const { return erasePending_; }
  // Begins a paint: sizes the surface to the client area at the screen's density and erases it
  // if asked to.
  Surface& BeginPaint();
  // Begins a paint straight into the host's paint buffer, erased, where the window's paint
  // covers its client area and the host is painting it now; nullptr (and nothing begun) else.
  PaintDevice* BeginPaintInPlace();
  void EndPaint();
  const Surface* GetBackingSurface() const { return backing_.get(); }
  // Moves the shown picture by (dx, dy), fills the strip it uncovers with the background and
  // asks for a repaint without erasing, as a scrolled window keeps what is still in view.
  void ScrollWindow(int dx, int dy);

  // Timers.
  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void (*callback)(HWND, UINT, UINT_PTR, DWORD));
  BOOL KillTimer(UINT_PTR id);

  // Scroll bars; positions are limited to the bar's range.
  int SetScrollPos(int bar, int pos, BOOL redraw = TRUE);
  int GetScrollPos(int bar) const;
  void SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw = TRUE);
  void GetScrollRange(int bar, int* minPos, int* maxPos) const;
  void SetScrollPage(int bar, int page);
  int GetScrollLimit(int bar) const;
  void ShowScrollBar(int bar, BOOL show);

  // Geometry and state.
  void GetClientRect(CRect* rect) const;
  void GetWindowRect(CRect* rect) const;
  void MoveWindow(const CRect& rect, BOOL repaint = TRUE);
  void MoveWindow(int x, int y, int cx, int cy, BOOL repaint = TRUE) {
    MoveWindow(CRect(x, y, x + cx, y + cy), repaint);
  }
  // Centres on the owner (or `alternateOwner`) when it is visible, else on the work area.
  void CenterWindow(CWnd* alternateOwner = nullptr);
  BOOL ShowWindow(int showCommand);
  BOOL IsWindowVisible() const { return visible_; }
  void SetWindowText(std::string_view text);
  CString GetWindowText() const { return title_; }
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const { return enabled_; }
  void SetFocus();
  CWnd* GetParent() const;
  CWnd* GetOwner() const { return GetParent(); }
  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const { return static_cast<int>(id_); }
  DWORD GetStyle() const { return style_; }
  // The windows this one parents or owns, oldest first.
  std::vector<CWnd*> GetChildren() const;

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual void PostNcDestroy() {}
  // What the host is asked to realise; derived windows choose their kind and add to the request.
  virtual void PreCreatePeer(platform::WindowSpec& request) const;
  // The colour an erase fills with, or none for a window that never erases.
  virtual std::optional<COLORREF> GetBackgroundColor() const { return RGB(255, 255, 255); }
  // Whether anything of the window's own shows; one that is all bars and children paints nothing
  // by default and keeps no surface.
  virtual bool HasOwnPicture() const { return true; }
  // Whether every paint, drawn over the background, leaves the same picture as drawn over what
  // the window showed: then nothing of it is kept between paints where the host can take the
  // paint into its own buffer.
  virtual bool PaintCoversClient() const { return false; }

private:
  void ClampScroll(int bar);
  void PublishScrollBars() const;
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  bool PaintsInPlace() const;
  // The backing surface holds a client area of this logical size at this scale.
  bool BackingFits(int width, int height, double scale) const;

  platform::WindowPeer* peer_ = nullptr; // the host's
  DWORD style_ = 0;
  UINT id_ = 0;
  HWND parent_;
  CString title_;
  bool visible_ = false;
  bool enabled_ = true;
  bool invalid_ = false;
  bool erasePending_ = false;
  bool paintingInPlace_ = false;
  platform::ScrollBarState scroll_[2];
  std::unique_ptr<Surface> backing_;
};
