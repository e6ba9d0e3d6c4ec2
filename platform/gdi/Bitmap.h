// CBitmap: one picture, loaded from the program's resources or made from a surface.
#pragma once

#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Surface.h"

#include <optional>

class CBitmap {
public:
  CBitmap() = default;
  explicit CBitmap(Surface picture);
  // A loaded picture is independent: copy one explicitly through its surface. A context that
  // holds a moved-from CBitmap holds no picture.
  CBitmap(const CBitmap&) = delete;
  CBitmap& operator=(const CBitmap&) = delete;
  CBitmap(CBitmap&& other) noexcept;
  CBitmap& operator=(CBitmap&& other) noexcept;

  // Decodes the bitmap resource of that number into a new, independent picture (a replaced
  // picture of that number, where there is one). FALSE, and the object unchanged, when there is
  // no such resource or its bytes are not a picture.
  BOOL LoadBitmap(UINT nIDResource);
  // 0 when there is no picture. The size is in logical pixels, whatever the picture's scale.
  int GetBitmap(BITMAP* pBitMap) const;
  int GetObject(int nCount, void* lpObject) const;
  BOOL DeleteObject();

  // The pixels, nullptr when there is no picture.
  Surface* GetSurface() { return picture_ ? &*picture_ : nullptr; }
  const Surface* GetSurface() const { return picture_ ? &*picture_ : nullptr; }

  // The picture as a screen of this scale (device pixels to a logical pixel) shows it: the
  // picture itself at its own scale. One loaded by number comes from the twice-size picture of
  // that number where there is one, reduced with a good filter for a scale other than 2; any
  // other is resampled. Made once and cached with the picture; nullptr when there is no picture.
  const Surface* PictureAt(double scale);

private:
  std::optional<Surface> picture_;
  int resource_ = 0; // the number it was loaded from, 0 for none
  std::optional<Surface> dense_;
};
