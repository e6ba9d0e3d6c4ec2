// The part of a peer whose window shows the framework's picture (PresentedPicture): a view's
// canvas and a popup (the splash) paint, present and let go of their picture alike.
#pragma once

#include "platform/wx/PresentedPicture.h"

#include <utility>

namespace platform::wx {

template <class Base> class PicturePeer : public Base {
public:
  template <class... BaseArgs>
  explicit PicturePeer(PresentedPicture& picture, BaseArgs&&... args)
      : Base(std::forward<BaseArgs>(args)...), picture_(picture) {}

  void RequestPaint() override { picture_.RequestPaint(); }
  void Present(const Surface& surface) override { picture_.Present(surface); }
  PaintDevice* PaintBuffer() override { return picture_.Buffer(); }
  void Destroy() override {
    // The framework's surface goes with its window.
    picture_.Forget();
    Base::Destroy();
  }

private:
  PresentedPicture& picture_;
};

} // namespace platform::wx
