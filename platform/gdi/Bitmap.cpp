// CBitmap: loading by resource number and the size record.
#include "platform/gdi/Bitmap.h"

#include "platform/base/Resources.h"
#include "platform/gdi/BmpDecoder.h"
#include "platform/gdi/ReplacedPictures.h"
#include "platform/gdi/Resample.h"

#include <cstring>
#include <utility>

// Holds one picture and hands it out at the scale a target asks for. A load by number keeps that
// number beside the picture, and PictureAt later uses it to look for a twice-size version,
// resampling the picture itself when there is none. The result stays in dense_ for one scale at a
// time, so loading, moving and deleting must change picture, number and cache together.
CBitmap::CBitmap(Surface picture) : picture_(std::move(picture)) {}

// The source is left empty rather than holding a surface whose pixels have gone.
CBitmap::CBitmap(CBitmap&& other) noexcept
    : picture_(std::exchange(other.picture_, std::nullopt)),
      resource_(std::exchange(other.resource_, 0)),
      dense_(std::exchange(other.dense_, std::nullopt)) {}

CBitmap& CBitmap::operator=(CBitmap&& other) noexcept {
  picture_ = std::exchange(other.picture_, std::nullopt);
  resource_ = std::exchange(other.resource_, 0);
  dense_ = std::exchange(other.dense_, std::nullopt);
  return *this;
}

BOOL CBitmap::LoadBitmap(UINT nIDResource) {
  const int id = static_cast<int>(nIDResource);
  std::optional<Surface> loaded;
  if (const auto* replaced = platform::AfxFindReplacedPicture(id))
    loaded = replaced->single;
  else {
    loaded = platform::DecodeBmp(platform::AfxFindBitmap(id));
    platform::AfxReleasePictureBytes();
  }
  // Nothing has been assigned before this test, so a failed load leaves the old picture, number
  // and cache as they were.
  if (!loaded) return FALSE;
  picture_ = std::move(loaded);
  resource_ = id;
  dense_.reset();
  return TRUE;
}

namespace {

// The twice-size picture of a number: a replaced one, else the resource.
std::optional<Surface> TwiceSize(int id) {
  if (const auto* replaced = platform::AfxFindReplacedPicture(id)) return replaced->twice;
  auto decoded = platform::DecodeBmp(platform::AfxFindDoubleBitmap(id));
  platform::AfxReleasePictureBytes();
  return decoded;
}

} // namespace

const Surface* CBitmap::PictureAt(double scale) {
  if (!picture_) return nullptr;
  if (scale == picture_->scale) return &*picture_;
  if (dense_ && dense_->scale == scale) return &*dense_;
  const auto width = static_cast<int>(DeviceLength(picture_->logicalWidth(), scale));
  const auto height = static_cast<int>(DeviceLength(picture_->logicalHeight(), scale));
  std::optional<Surface> twice = resource_ != 0 ? TwiceSize(resource_) : std::nullopt;
  // At scale 2 a 10 x 10 picture needs 20 x 20, and a twice-size one is taken as it is. At 1.5 it
  // is resampled to 15 x 15.
  if (twice && twice->width == width && twice->height == height)
    dense_ = std::move(twice);
  else
    dense_ = Resample(twice ? *twice : *picture_, width, height);
  // The cache test above compares this value, so both branches need it set. A call for another
  // scale overwrites dense_, so don't keep the returned pointer across one.
  dense_->scale = scale;
  return &*dense_;
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const {
  return GetObject(static_cast<int>(sizeof(BITMAP)), pBitMap);
}

int CBitmap::GetObject(int nCount, void* lpObject) const {
  if (!picture_) return 0;
  constexpr int size = static_cast<int>(sizeof(BITMAP));
  if (lpObject == nullptr) return size;
  if (nCount < size) return 0;
  BITMAP record;
  record.bmWidth = picture_->logicalWidth();
  record.bmHeight = picture_->logicalHeight();
  record.bmWidthBytes = record.bmWidth * 4;
  record.bmPlanes = 1;
  record.bmBitsPixel = 32;
  std::memcpy(lpObject, &record, sizeof record);
  return size;
}

BOOL CBitmap::DeleteObject() {
  if (!picture_) return FALSE;
  picture_.reset();
  resource_ = 0;
  dense_.reset();
  return TRUE;
}
