// Every mouse-button press on the program's windows, seen where GTK hands it to a widget: on
// wx's own windows and on what GTK draws by itself (tool buttons, tabs, scroll bars) alike.
#pragma once

#include <cstdint>
#include <optional>

namespace platform::wx {

class WxHost;

class PressWatch {
public:
  // Watches from here until destroyed; each press goes through AfxPumpMessage as the framework's
  // message for the window it fell on (client or non-client).
  explicit PressWatch(const WxHost& host);
  ~PressWatch();
  PressWatch(const PressWatch&) = delete;
  PressWatch& operator=(const PressWatch&) = delete;

  // Whether pre-translation took the press of this time stamp, so the toolkit must not see it.
  bool Taken(std::uint32_t time) const { return taken_ == time; }

  struct Press {
    std::uint32_t time;
    double x, y; // on the screen
    unsigned button;
    friend bool operator==(const Press&, const Press&) = default;
  };
  // One press as the framework hears it; false when pre-translation took it.
  bool Pass(void* eventWidget, const Press& press, unsigned modifierState);

private:
  const WxHost& host_;
  unsigned signal_ = 0;
  unsigned long hook_ = 0;
  std::optional<Press> last_; // a press reaches each widget on its way up: it counts once
  std::optional<std::uint32_t> taken_;
};

} // namespace platform::wx
