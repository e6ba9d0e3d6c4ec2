// The Win32 host's windows: what every kind does alike, and a class per kind.
#pragma once

#include "platform/win32/native/NativeState.h"

#include <memory>

namespace platform::win32::native {

// A window the framework made, of its kind, with what the host keeps for it. The kinds' own
// destructors destroy the native window (Close) while the object is whole.
class NativeWindow : public Window {
public:
  NativeWindow(NativeUi::Impl& ui, WindowId id) : ui_(ui), id_(id) {}
  ~NativeWindow() override;
  NativeWindow(const NativeWindow&) = delete;
  NativeWindow& operator=(const NativeWindow&) = delete;

  // Makes the native window: its handle, or nullptr where it could not be made.
  virtual HWND Make(const WindowRequest& request, NativeWindow* parent) = 0;

  void Show(int showCommand) override;
  void Move(const Box& rect) override;
  Box WindowBox() const override;
  Extent ClientExtent() const override;
  Extent ScrollBarExtent() const override;
  int Dpi() const override;
  void SetText(std::string_view text) override;
  void SetIcon(int iconId) override;
  void Enable(bool enable) override;
  void Focus() override;
  void RequestPaint() override;
  void Present(const Picture& picture) override;
  void SetScrollBars(const ScrollBar& horz, const ScrollBar& vert) override;
  void SetToolTip(std::string_view text) override;
  void SetAccessibleText(std::string_view name, std::string_view description) override;

  // What the system says to it (its class's procedure, once adopted).
  virtual LRESULT Procedure(UINT message, WPARAM wParam, LPARAM lParam);
  // A queued message for a window inside this top-level one, before it is dispatched (the MDI
  // area's keys, its panes', a dialog's); true when handled.
  virtual bool TranslateKey(MSG& /*msg*/) { return false; }
  // Above `owner` where a window manager stacked the owner higher (the splash).
  virtual void KeepAbove(HWND /*owner*/) {}
  virtual FrameWindow* AsFrameWindow() { return nullptr; }
  NativeWindow& Native() override { return *this; }
  const NativeWindow& Native() const override { return *this; }

  // To the framework, once made; true when pre-translation consumed it.
  bool Deliver(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // WM_PAINT from the framework's last picture, asked for anew where it is stale.
  void PaintFromSurface();
  // WM_DPICHANGED for a top-level window: the suggested place taken, its parts made again at
  // the new density and every picture in it painted anew; then the framework hears of it.
  void DpiChanged(WPARAM wParam, LPARAM lParam);
  // Its native window under creation, before its procedure runs on.
  void Adopt(HWND hwnd);
  // Its native window has gone (destroyed with its parent): what the host made for it goes.
  void Gone();

  HWND Handle() const { return hwnd_; }
  WindowId Id() const { return id_; }
  int toldDpi = 0;      // a top-level window's, 0: not known yet, ask the system
  HFONT font = nullptr; // a top-level window's bars' and panes', made for its DPI
  bool stale = true;    // a paint was asked for since the last picture

protected:
  // From the kinds' destructors: the native window destroyed, and whatever went with it
  // forgotten; a modal loop running for it ends.
  void Close();
  // Destroys the native window as its kind must.
  virtual void DestroyHandle();
  // The native window went: what the kind made for it goes.
  virtual void Released() {}
  // Messages every kind passes on alike; true when handled.
  bool Common(UINT message, WPARAM wParam);
  // The parts made again at a new density, and laid out after it has moved.
  virtual void RemakeForDpi() {}
  virtual void LayOutForDpi() {}
  // Whether it takes the place the system suggests at a new density (a dialog's manager moves
  // it itself).
  virtual bool MovesForDpi() const { return true; }
  // A picture presented, before it is shown.
  virtual void Presented(const Picture& /*picture*/) {}

  NativeUi::Impl& ui_;
  HWND hwnd_ = nullptr;

private:
  const WindowId id_;
  bool ready_ = false;                // made: the framework hears from it from now on
  std::vector<std::uint32_t> pixels_; // the picture presented last
  int width_ = 0, height_ = 0;
  HICON bigIcon_ = nullptr, smallIcon_ = nullptr;

  void FreeIconsAndFont();

  friend class NativeUi;
};

// The main frame: the MDI area, menus, the comctl32 tool bar and status bar, docked panes.
class FrameWindow final : public NativeWindow, public Frame {
public:
  using NativeWindow::NativeWindow;
  ~FrameWindow() override;

  HWND Make(const WindowRequest& request, NativeWindow* parent) override;
  void SetText(std::string_view text) override;
  Frame* AsFrame() override { return this; }
  FrameWindow* AsFrameWindow() override { return this; }
  LRESULT Procedure(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool TranslateKey(MSG& msg) override;

  void SetMenu(const std::vector<MenuPopup>* menu) override;
  void EnableMenuItem(std::uint32_t id, bool enable) override;
  void CheckMenuItem(std::uint32_t id, bool checked) override;
  void SetToolBar(const ToolBarRequest& bar) override;
  void EnableToolButton(std::uint32_t id, bool enable) override;
  void SetStatusPanes(const std::vector<std::string>& panes) override;
  void SetStatusText(int pane, std::string_view text) override;
  void ShowBar(bool toolBar, bool show) override;
  void SetDialogBar(const BarRequest& bar) override;
  void ShowDialogBar(std::uint32_t barId, bool show) override;
  std::string DialogBarText(int controlId) const override;
  void FocusDialogBarControl(int controlId) override;
  int DialogBarFocus() const override;
  void ActivateChild(Window* child) override;

  HWND MdiArea() const { return mdiClient_; }
  void LayoutFrame();
  // A pane of this frame by its window, or nullptr.
  DockedBar* BarOf(HWND window);
  // A key for a pane's control, which goes to it as in a dialog (Enter, Escape back to the
  // spread; Tab is the framework's, round the spread and the panes). True when handled.
  bool BarKey(MSG& msg);
  // The user closed a pane, or docked it on another side: the frame laid out and told.
  void CloseBar(DockedBar& bar);
  void DockBar(DockedBar& bar, int side);
  // The keyboard back to the document window in front (the spread).
  void FocusSpread() const;

private:
  void ReportBar(const DockedBar& bar);
  void Released() override;
  void RemakeForDpi() override;
  void LayOutForDpi() override;
  void MeasureStatusPanes();
  // The shown panes along their sides of `area`, which keeps what is left.
  void PlaceDialogBars(RECT& area);
  bool Notify(const NMHDR& header, LRESULT& result);
  void MenuPopupOpened(HMENU popup);
  void MenuSelected(unsigned flags, HMENU menu);
  void MenuLoopEnded();
  void DestroyMenuBar();

  HWND mdiClient_ = nullptr, toolBar_ = nullptr, statusBar_ = nullptr;
  HMENU menu_ = nullptr;
  std::vector<HMENU> popups_;
  HWND systemMenuChild_ = nullptr;    // the maximised child whose system menu has the selection
  std::vector<std::string> tooltips_; // by button index
  std::vector<std::uint32_t> toolIds_;
  HIMAGELIST images_ = nullptr;
  std::vector<int> statusWidths_;           // the indicators', after the first pane
  std::vector<std::string> statusPanes_;    // the indicators' texts, measured again at a new DPI
  std::map<std::uint32_t, DockedBar> bars_; // by the bar's id
};

// A document window in the frame's MDI area, its view filling it.
class ChildWindow final : public NativeWindow {
public:
  using NativeWindow::NativeWindow;
  ~ChildWindow() override { Close(); }

  HWND Make(const WindowRequest& request, NativeWindow* parent) override;
  void Show(int showCommand) override;
  void Move(const Box&) override {} // the MDI area places its children
  LRESULT Procedure(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
  void DestroyHandle() override;
};

// A window every pixel of which comes from the framework's pictures.
class CanvasWindow : public NativeWindow {
public:
  using NativeWindow::NativeWindow;
  LRESULT Procedure(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// A view: a canvas filling its document window, with its own scroll bars.
class ViewWindow final : public CanvasWindow {
public:
  using CanvasWindow::CanvasWindow;
  ~ViewWindow() override { Close(); }

  HWND Make(const WindowRequest& request, NativeWindow* parent) override;
  LRESULT Procedure(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// A borderless top-level canvas over its owner (the splash), never taking the keyboard.
class PopupWindow final : public CanvasWindow {
public:
  using CanvasWindow::CanvasWindow;
  ~PopupWindow() override { Close(); }

  HWND Make(const WindowRequest& request, NativeWindow* parent) override;
  void Show(int showCommand) override;
  void KeepAbove(HWND owner) override;
};

// A dialog from an in-memory template; its controls are the dialog manager's.
class DialogWindow final : public NativeWindow {
public:
  using NativeWindow::NativeWindow;
  ~DialogWindow() override { Close(); }

  HWND Make(const WindowRequest& request, NativeWindow* parent) override;
  LRESULT Procedure(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool TranslateKey(MSG& msg) override;

private:
  void DestroyHandle() override;
  void Released() override;
  bool MovesForDpi() const override { return false; }
  void Presented(const Picture& picture) override;

  HBRUSH background_ = nullptr; // the colour its surface was erased to
};

// A control of a dialog, made by the dialog manager from the template.
class ControlWindow final : public NativeWindow {
public:
  using NativeWindow::NativeWindow;
  ~ControlWindow() override { Close(); }

  HWND Make(const WindowRequest& request, NativeWindow* parent) override;
  void SetCheck(bool checked) override;
  void SetProgress(int lower, int upper, int pos) override;
  void SetPicture(const Picture& picture) override;

private:
  void DestroyHandle() override {} // the dialog's, going with it
  void Released() override;

  HBITMAP picture_ = nullptr;
};

// The top-level window to own a dialog or a box: the owner's, or none.
HWND OwnerOf(const Window* owner);
// The system's kinds of window for the framework's ones.
std::unique_ptr<NativeWindow> MakeWindow(NativeUi::Impl& ui, WindowId id, Kind kind);

} // namespace platform::win32::native
