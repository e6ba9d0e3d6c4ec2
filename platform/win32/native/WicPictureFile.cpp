// Picture files through the Windows Imaging Component: decoded to 32-bit BGRA, what is
// transparent laid on the background. The size is checked before a pixel is copied.
#include "platform/win32/native/NativePictureFile.h"

#include <wincodec.h>
#include <windows.h>
#include <wrl/client.h>

namespace native {
namespace {

using Microsoft::WRL::ComPtr;

// COM for as long as a decode takes, where the thread has not chosen it already.
class ComScope {
public:
  ComScope() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~ComScope() {
    // A success code, S_FALSE for a thread already in this mode included, must be balanced by one
    // CoUninitialize. RPC_E_CHANGED_MODE is a failure: the thread keeps the mode it chose, and no
    // count of ours is to be undone.
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

private:
  HRESULT result_;
};

// Blends one straight-alpha pixel over the background into 0x00RRGGBB. Adding 127 rounds the
// division to nearest: 200 at alpha 128 over 100 gives (25600 + 12700 + 127) / 255 = 150. A
// channel never exceeds 255, so none spills into its neighbour.
std::uint32_t Over(std::uint32_t background, const BYTE* bgra) {
  const unsigned alpha = bgra[3];
  auto channel = [&](unsigned over, int shift) {
    const unsigned under = (background >> shift) & 0xFFu;
    return ((over * alpha + under * (255 - alpha) + 127) / 255) << shift;
  };
  return channel(bgra[2], 16) | channel(bgra[1], 8) | channel(bgra[0], 0);
}

std::optional<DecodedPicture> Decode(std::span<const std::uint8_t> bytes, std::uint32_t background,
                                     bool (*sensible)(long long, long long)) {
  ComPtr<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              IID_PPV_ARGS(&factory))))
    return {};
  ComPtr<IWICStream> stream;
  // The stream reads the caller's bytes in place, so they must stay valid until the decode ends.
  if (FAILED(factory->CreateStream(&stream)) ||
      FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()),
                                          static_cast<DWORD>(bytes.size()))))
    return {};
  ComPtr<IWICBitmapDecoder> decoder;
  ComPtr<IWICBitmapFrameDecode> frame;
  if (FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                              &decoder)) ||
      FAILED(decoder->GetFrame(0, &frame)))
    return {};
  UINT width = 0;
  UINT height = 0;
  // Runs before the allocation, and the narrowing to int and UINT below relies on the limit
  // `sensible` sets.
  if (FAILED(frame->GetSize(&width, &height)) || !sensible(width, height)) return {};
  ComPtr<IWICFormatConverter> converter;
  if (FAILED(factory->CreateFormatConverter(&converter)) ||
      FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA,
                                   WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom)))
    return {};
  std::vector<BYTE> bgra(static_cast<std::size_t>(width) * height * 4);
  // Rows are packed without padding, so pixel i starts at byte i * 4: at width 3, the second pixel
  // of the second row is i = 4, byte 16.
  if (FAILED(
          converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(bgra.size()), bgra.data())))
    return {};
  DecodedPicture picture{static_cast<int>(width), static_cast<int>(height), {}};
  picture.pixels.resize(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < picture.pixels.size(); ++i)
    picture.pixels[i] = Over(background, bgra.data() + i * 4);
  return picture;
}

} // namespace

std::optional<DecodedPicture> DecodeWithWic(std::span<const std::uint8_t> bytes,
                                            std::uint32_t background,
                                            bool (*sensible)(long long, long long)) {
  // Held outside Decode so that its COM pointers are released before CoUninitialize runs.
  const ComScope com;
  return Decode(bytes, background, sensible);
}

} // namespace native
