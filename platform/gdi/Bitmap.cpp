// CBitmap: loading by resource number and the size record.
#include "platform/gdi/Bitmap.h"

#include "platform/base/Resources.h"
#include "platform/gdi/BmpDecoder.h"

#include <cstring>
#include <utility>

CBitmap::CBitmap(Surface picture) : picture_(std::move(picture)) {}

// The source is left empty rather than holding a surface whose pixels have gone.
CBitmap::CBitmap(CBitmap&& other) noexcept
    : picture_(std::exchange(other.picture_, std::nullopt)) {}

CBitmap& CBitmap::operator=(CBitmap&& other) noexcept {
  picture_ = std::exchange(other.picture_, std::nullopt);
  return *this;
}

BOOL CBitmap::LoadBitmap(UINT nIDResource) {
  auto decoded = platform::DecodeBmp(platform::AfxFindBitmap(static_cast<int>(nIDResource)));
  if (!decoded) return FALSE;
  picture_ = std::move(decoded);
  return TRUE;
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
  record.bmWidth = picture_->width;
  record.bmHeight = picture_->height;
  record.bmWidthBytes = picture_->width * 4;
  record.bmPlanes = 1;
  record.bmBitsPixel = 32;
  std::memcpy(lpObject, &record, sizeof record);
  return size;
}

BOOL CBitmap::DeleteObject() {
  if (!picture_) return FALSE;
  picture_.reset();
  return TRUE;
}
