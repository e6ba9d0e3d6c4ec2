// The wx application: runs the program with the wx host installed, filters every key and mouse
// button press of every window into the framework, and gives the framework its idle time.
#pragma once

#include "platform/base/Types.h"

#include <functional>
#include <optional>

#include <wx/app.h>

namespace platform::wx {

class PressWatch;
class WxHost;

class WxApplication : public wxApp {
public:
  // `program` runs inside the wx application with the host installed; its result is the exit code.
  explicit WxApplication(std::function<int()> program);

  bool OnInit() override;
  int OnRun() override;
  int FilterEvent(wxEvent& event) override;

private:
  // A right click's shortcut menu, or the wheel with Ctrl, for the window under it.
  int ShortcutOrZoom(wxEvent& event);
  std::function<int()> program_;
  WxHost* host_ = nullptr;
  PressWatch* presses_ = nullptr;
  // Caps, Num and Scroll Lock's lights as bits, as last seen (none yet: not read).
  unsigned KeyboardLights() const;
  std::optional<unsigned> lights_;
};

// Runs `program` as a wx application; returns its exit code.
int RunWxProgram(int argc, char** argv, std::function<int()> program);

} // namespace platform::wx
