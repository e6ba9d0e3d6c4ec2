// A picture as the bytes of a PNG file, through the Windows Imaging Component.
#include "platform/win32/native/NativeState.h"

#include <objbase.h>
#include <wincodec.h>

namespace platform::win32::native {
namespace {

// Releases a COM interface when it goes.
template <typename T> struct Com {
  // Public so that &x.p can serve as the out-parameter of a creating call; the reference that call
  // hands over is the one the destructor releases.
  T* p = nullptr;
  Com() = default;
  Com(const Com&) = delete;
  Com& operator=(const Com&) = delete;
  ~Com() {
    if (p) p->Release();
  }
  T* operator->() const { return p; }
};

bool Encode(IWICImagingFactory& factory, const Picture& picture, IStream& stream) {
  Com<IWICBitmapEncoder> encoder;
  Com<IWICBitmapFrameEncode> frame;
  Com<IPropertyBag2> options;
  if (FAILED(factory.CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder.p)) ||
      FAILED(encoder->Initialize(&stream, WICBitmapEncoderNoCache)) ||
      FAILED(encoder->CreateNewFrame(&frame.p, &options.p)) ||
      FAILED(frame->Initialize(options.p)) ||
      FAILED(frame->SetSize(static_cast<UINT>(picture.width), static_cast<UINT>(picture.height))))
    return false;
  // Three bytes a pixel, as the Linux build's libpng writes it.
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  // SetPixelFormat writes back the format the encoder will really take; with another one the
  // three-byte rows below would be misread.
  if (FAILED(frame->SetPixelFormat(&format)) || format != GUID_WICPixelFormat24bppBGR) return false;
  const auto stride = static_cast<UINT>(picture.width) * 3;
  std::vector<BYTE> row(stride);
  for (int y = 0; y < picture.height; ++y) {
    const std::uint32_t* from = picture.pixels + static_cast<std::size_t>(y) * picture.width;
    for (int x = 0; x < picture.width; ++x) {
      // Blue goes first: 0x00112233 becomes the bytes 33 22 11.
      row[x * 3] = static_cast<BYTE>(from[x]);
      row[x * 3 + 1] = static_cast<BYTE>(from[x] >> 8);
      row[x * 3 + 2] = static_cast<BYTE>(from[x] >> 16);
    }
    if (FAILED(frame->WritePixels(1, stride, stride, row.data()))) return false;
  }
  // The frame has to be committed before the encoder that holds it.
  return SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

std::string StreamBytes(IStream& stream) {
  STATSTG stat{};
  HGLOBAL memory = nullptr;
  if (FAILED(stream.Stat(&stat, STATFLAG_NONAME)) || FAILED(GetHGlobalFromStream(&stream, &memory)))
    return {};
  const void* bytes = GlobalLock(memory);
  if (!bytes) return {};
  // The length comes from Stat because the global block may be larger than the stream's content.
  // The block stays the stream's, so it is unlocked here but not freed.
  std::string out(static_cast<const char*>(bytes), static_cast<std::size_t>(stat.cbSize.QuadPart));
  GlobalUnlock(memory);
  return out;
}

} // namespace

std::string EncodePng(const Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0 || !picture.pixels) return {};
  // Also for a program without windows (a test): COM for this thread, as long as it takes.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  std::string bytes;
  {
    // The inner block releases the factory and the stream before CoUninitialize; released later,
    // they would be called after COM had shut down on this thread.
    Com<IWICImagingFactory> factory;
    Com<IStream> stream;
    if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IWICImagingFactory, reinterpret_cast<void**>(&factory.p))) &&
        SUCCEEDED(CreateStreamOnHGlobal(nullptr, TRUE, &stream.p)) &&
        Encode(*factory.p, picture, *stream.p))
      bytes = StreamBytes(*stream.p);
  }
  // S_FALSE, for a thread that already had COM, counts as success and needs its CoUninitialize
  // too. On a thread started in another mode the call fails, and there is nothing to undo.
  if (SUCCEEDED(com)) CoUninitialize();
  return bytes;
}

} // namespace platform::win32::native
