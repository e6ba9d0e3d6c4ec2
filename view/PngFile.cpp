// A picture as PNG bytes through libpng.
#include "view/SpreadFiles.h"

#include <cstdio>
#include <vector>

#include <png.h>

namespace spread {

namespace {

// libpng's own messages stay unsaid: the caller tells the user once, in its own words.
[[noreturn]] void Fail(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void Ignore(png_structp, png_const_charp) {}

void Append(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), length);
}

void Flushed(png_structp) {}

// libpng reports trouble through longjmp; the writer keeps no C++ object alive across it but the
// row and the bytes, made before it.
bool Encode(std::string& out, const Surface& picture) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &Fail, &Ignore);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  std::vector<png_byte> row(static_cast<std::size_t>(picture.width) * 3);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, &Append, &Flushed);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
               static_cast<png_uint_32>(picture.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t p = picture.at(x, y);
      png_byte* rgb = &row[static_cast<std::size_t>(x) * 3];
      rgb[0] = static_cast<png_byte>(p >> 16);
      rgb[1] = static_cast<png_byte>(p >> 8);
      rgb[2] = static_cast<png_byte>(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

} // namespace

std::string PngBytes(const Surface& picture) {
  std::string bytes;
  if (!Encode(bytes, picture)) bytes.clear();
  return bytes;
}

} // namespace spread
