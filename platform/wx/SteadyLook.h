// A window whose default colours and font are asked of the theme once, not at every paint.
#pragma once

#include <optional>
#include <utility>

#include <wx/event.h>
#include <wx/window.h>

namespace platform::wx {

// wx asks GTK's style machinery for a window's default colours and font whenever it has none of
// its own: at every paint, for the paint's device context. They change only with the theme.
template <typename Window> class SteadyLook : public Window {
public:
  template <typename... Args>
  explicit SteadyLook(Args&&... args) : Window(std::forward<Args>(args)...) {
    this->Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& e) {
      look_.reset();
      e.Skip();
    });
  }

  wxVisualAttributes GetDefaultAttributes() const override {
    if (!look_) look_ = Window::GetDefaultAttributes();
    return *look_;
  }

private:
  mutable std::optional<wxVisualAttributes> look_;
};

} // namespace platform::wx
