// The wx host's paint buffer: what the framework draws into cairo, at scale 1 and at 2.
#include "platform/gdi/Surface.h"
#include "platform/wx/CairoPaintDevice.h"

#include <gtest/gtest.h>

#include <memory>

namespace platform::wx {
namespace {

struct CairoTarget {
  explicit CairoTarget(CSize logical, double scale)
      : surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(logical.cx * scale),
                                           static_cast<int>(logical.cy * scale)),
                &cairo_surface_destroy) {
    cairo_surface_set_device_scale(surface.get(), scale, scale);
    cairo.reset(cairo_create(surface.get()));
  }
  // The device pixels, 0x00RRGGBB.
  Surface Pixels() {
    cairo_surface_flush(surface.get());
    const int w = cairo_image_surface_get_width(surface.get());
    const int h = cairo_image_surface_get_height(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    Surface out(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        out.at(x, y) = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFF;
    return out;
  }
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo{nullptr, &cairo_destroy};
};

// A picture whose neighbouring pixels all differ, so any blend across an edge shows.
Surface Stripes(int w, int h) {
  Surface picture(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      picture.at(x, y) = ((x * 37 + y * 101) % 256) << 16 | ((x * 13) % 256) << 8 | (y * 29 % 256);
  return picture;
}

// Each logical pixel becomes a scale x scale square.
Surface Enlarged(const Surface& picture, int scale) {
  Surface out(picture.width * scale, picture.height * scale);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      out.at(x, y) = picture.at(x / scale, y / scale);
  return out;
}

TEST(CairoPaintDevice, APaintInBlocksShowsAsTheSamePaintInOnePieceAtEveryScale) {
  const Surface picture = Stripes(90, 70);
  for (const int scale : {1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    CairoTarget inBlocks({90, 70}, scale);
    {
      CairoPaintDevice device(inBlocks.cairo.get(), scale);
      // Bands of rows and uneven blocks, as a paint hands over its pictures.
      for (int top = 0; top < 70; top += 16)
        for (int left = 0; left < 90; left += 25)
          device.Copy(CPoint(left, top), picture,
                      CRect(left, top, std::min(left + 25, 90), std::min(top + 16, 70)));
    }
    EXPECT_TRUE(inBlocks.Pixels() == Enlarged(picture, scale));
  }
}

// A picture drawn for the screen's density shows its own pixels, one to a device pixel, in
// blocks placed at logical points.
TEST(CairoPaintDevice, APictureOfTheScreensDensityShowsPixelForPixel) {
  for (const int scale : {1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    Surface dense = Stripes(90 * scale, 70 * scale);
    dense.scale = scale;
    CairoTarget target({90, 70}, scale);
    {
      CairoPaintDevice device(target.cairo.get(), scale);
      EXPECT_EQ(device.Scale(), scale);
      for (int top = 0; top < 70; top += 16)
        for (int left = 0; left < 90; left += 25)
          device.Copy(CPoint(left, top), dense,
                      CRect(left * scale, top * scale, std::min(left + 25, 90) * scale,
                            std::min(top + 16, 70) * scale));
    }
    Surface shown = target.Pixels();
    shown.scale = scale;
    EXPECT_TRUE(shown == dense);
  }
}

TEST(CairoPaintDevice, FillsAndCopiesReplaceWhatWasThereExactly) {
  CairoTarget target({40, 30}, 2);
  const Surface picture = Stripes(10, 10);
  {
    CairoPaintDevice device(target.cairo.get(), 2.0);
    device.Fill(CRect(0, 0, 40, 30), 0x808080);
    device.Fill(CRect(5, 5, 15, 10), 0x0A141E);
    device.Copy(CPoint(20, 12), picture, CRect(2, 3, 9, 10));
    EXPECT_TRUE(device.Used());
  }
  Surface want(40, 30, 0x808080);
  for (int y = 5; y < 10; ++y)
    for (int x = 5; x < 15; ++x)
      want.at(x, y) = 0x0A141E;
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 7; ++x)
      want.at(20 + x, 12 + y) = picture.at(2 + x, 3 + y);
  EXPECT_TRUE(target.Pixels() == Enlarged(want, 2));
}

} // namespace
} // namespace platform::wx
