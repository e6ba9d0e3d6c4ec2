// PNG through libpng's simplified reader, JPEG through libjpeg-turbo; each checks the size it
// is told before it allocates a pixel.
#include "platform/codecs/SystemDecoder.h"

#include <memory>
#include <vector>

#include <png.h>
#include <turbojpeg.h>

namespace platform {
namespace {

// Rows of red, green and blue bytes as pixels.
Surface FromRgb(const std::vector<std::uint8_t>& rgb, int width, int height) {
  Surface picture(width, height, Surface::Unfilled{});
  const std::uint8_t* in = rgb.data();
  for (auto& pixel : picture.pixels) {
    pixel = (std::uint32_t{in[0]} << 16) | (std::uint32_t{in[1]} << 8) | in[2];
    in += 3;
  }
  return picture;
}

std::optional<Surface> DecodePng(std::span<const std::uint8_t> bytes, std::uint32_t background) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
  // Frees what the reader holds on every way out.
  const std::unique_ptr<png_image, void (*)(png_imagep)> reader(&image, &png_image_free);
  if (!SensiblePictureSize(image.width, image.height)) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  const png_color matte{static_cast<png_byte>(background >> 16),
                        static_cast<png_byte>(background >> 8), static_cast<png_byte>(background)};
  if (!png_image_finish_read(&image, &matte, rgb.data(), 0, nullptr)) return {};
  return FromRgb(rgb, static_cast<int>(image.width), static_cast<int>(image.height));
}

std::optional<Surface> DecodeJpeg(std::span<const std::uint8_t> bytes) {
  const std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), &tjDestroy);
  if (!decoder) return {};
  int width = 0;
  int height = 0;
  int subsampling = 0;
  int colourSpace = 0;
  const auto size = static_cast<unsigned long>(bytes.size());
  if (tjDecompressHeader3(decoder.get(), bytes.data(), size, &width, &height, &subsampling,
                          &colourSpace) != 0 ||
      !SensiblePictureSize(width, height))
    return {};
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  // A damaged file is refused, not shown with grey where its data ran out.
  if (tjDecompress2(decoder.get(), bytes.data(), size, rgb.data(), width, width * 3, height,
                    TJPF_RGB, TJFLAG_ACCURATEDCT | TJFLAG_STOPONWARNING) != 0)
    return {};
  return FromRgb(rgb, width, height);
}

} // namespace

std::optional<Surface> DecodeWithSystem(std::span<const std::uint8_t> bytes, PictureFormat format,
                                        std::uint32_t background) {
  return format == PictureFormat::Png ? DecodePng(bytes, background) : DecodeJpeg(bytes);
}

} // namespace platform
