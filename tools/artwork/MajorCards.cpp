// A trump: its scene in the field between the numeral above and the name below.
#include "tools/artwork/MajorCards.h"

#include "tools/artwork/Canvas.h"
#include "tools/artwork/CardFrame.h"
#include "tools/artwork/MajorScenes.h"

namespace artwork {

std::string RomanNumeral(int n) {
  if (n == 0) return "0";
  static constexpr std::pair<int, const char*> kDigits[] = {
      {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
  std::string out;
  for (const auto& [value, letters] : kDigits)
    for (; n >= value; n -= value)
      out += letters;
  return out;
}

Image DrawMajorCard(int trump, std::string_view name, int scale) {
  Canvas canvas(kCardWidth, kCardHeight, scale);
  cairo_t* cr = canvas.cr();
  DrawFrame(cr, kTrumpScheme);
  // The name first: cairo sets small type a shade differently after other lettering on the same
  // surface, and every name must come out alike.
  DrawCaptionBand(cr, name, kTrumpScheme);
  cairo_save(cr);
  cairo_rectangle(cr, kTrumpFieldBox.x, kTrumpFieldBox.y, kTrumpFieldBox.w, kTrumpFieldBox.h);
  cairo_clip(cr);
  SceneOf(trump)(cr);
  cairo_restore(cr);
  DrawNumeralBand(cr, RomanNumeral(trump), kTrumpScheme);
  return canvas.ToImage();
}

} // namespace artwork
