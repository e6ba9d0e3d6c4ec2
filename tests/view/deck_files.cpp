// Writing the test decks' files through libpng and libjpeg-turbo.
#include "tests/view/deck_files.h"

#include "deck/Catalogue.h"
#include "view/UserDeck.h"

#include <stdexcept>
#include <string>

#include <png.h>
#include <turbojpeg.h>

namespace decktest {

void WritePng(const Surface& picture, const std::filesystem::path& file,
              const std::vector<std::uint8_t>& alpha) {
  // An empty `alpha` means RGB. Otherwise it needs a byte for every pixel, as alpha[i] is read
  // without a bounds check.
  const bool withAlpha = !alpha.empty();
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    const std::uint32_t p = picture.pixels[i];
    // The red byte goes first: 0x123456 becomes 0x12, 0x34, 0x56, whatever the machine's byte
    // order.
    bytes.insert(bytes.end(), {static_cast<std::uint8_t>(p >> 16),
                               static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p)});
    if (withAlpha) bytes.push_back(alpha[i]);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  // A row stride of 0 tells libpng the rows are packed without padding, as `bytes` holds them.
  if (!png_image_write_to_file(&image, file.c_str(), 0, bytes.data(), 0, nullptr))
    throw std::runtime_error("could not write " + file.string());
}

void WriteJpeg(const Surface& picture, const std::filesystem::path& file) {
  std::vector<std::uint8_t> rgb;
  for (const std::uint32_t p : picture.pixels)
    rgb.insert(rgb.end(), {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                           static_cast<std::uint8_t>(p)});
  tjhandle encoder = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  // No chroma subsampling and quality 95 keep colours close to the source, though JPEG stays
  // lossy. `jpeg` starts null, so the library allocates it and tjFree must release it.
  const int failed = tjCompress2(encoder, rgb.data(), picture.width, picture.width * 3,
                                 picture.height, TJPF_RGB, &jpeg, &size, TJSAMP_444, 95, 0);
  tjDestroy(encoder);
  // No file is opened if compression failed. The throw waits until encoder, file and buffer are
  // released.
  std::FILE* out = failed ? nullptr : std::fopen(file.c_str(), "wb");
  const bool written = out && std::fwrite(jpeg, 1, size, out) == size;
  if (out) std::fclose(out);
  tjFree(jpeg);
  if (!written) throw std::runtime_error("could not write " + file.string());
}

std::uint32_t CardColour(int card) {
  // Card 1 is 0x220301 and card 77 is 0xBAE74D; no channel carries into the next up to card 85.
  return 0x200000u + static_cast<std::uint32_t>(card) * 0x020301u;
}

void WriteWholeDeck(const std::filesystem::path& folder) {
  for (int card = 0; card < catalogue::kCardCount; ++card) {
    const auto name = userdeck::PictureName(catalogue::kCardBitmap[card]);
    WritePng(Surface(30, 50, CardColour(card)), folder / (*name + ".png"));
  }
}

} // namespace decktest
