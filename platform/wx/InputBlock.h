// Input kept from disabled top-level windows, as a disabled window hears none on Windows.
#pragma once

#include <set>

typedef struct _GdkWindow GdkWindow;
typedef union _GdkEvent GdkEvent;

namespace platform::wx {

// A frame behind a modal dialog keeps its look: GTK's own way to disable it, insensitivity,
// greys and restyles every widget in it (every spread window) at each dialog's start and end,
// and a modal grab walks them all as well. Its pointer and key events are dropped before GTK
// sees them instead. Only one block may stand at a time: it takes GDK's event handler.
class InputBlock {
public:
  InputBlock();
  ~InputBlock();
  InputBlock(const InputBlock&) = delete;
  InputBlock& operator=(const InputBlock&) = delete;

  // The top-level GDK window and all inside it.
  void Block(GdkWindow* topLevel, bool block);

private:
  static void Handle(GdkEvent* event, void* self);
  bool Drops(const GdkEvent& event) const;

  std::set<GdkWindow*> blocked_;
};

} // namespace platform::wx
