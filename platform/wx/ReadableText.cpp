// Contrast by relative luminance, and the readable text colour it picks.
#include "platform/wx/ReadableText.h"

#include <algorithm>
#include <cmath>

#include <gtk/gtk.h>
#include <wx/window.h>

namespace platform::wx {
namespace {

constexpr double kReadable = 4.5;

double Linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  // Dark channels take the straight part of the sRGB curve: 10 is 0.039 and is divided, 11 is
  // 0.043 and goes through the power.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Rgb c) {
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

} // namespace

double ContrastRatio(Rgb a, Rgb b) {
  // The braces choose the std::minmax overload that returns values; the two-argument form would
  // return references to temporaries that are gone by the next line.
  const auto [dark, light] = std::minmax({Luminance(a), Luminance(b)});
  // The 0.05 keeps the divisor above zero for black: white on black is 1.05 / 0.05 = 21.
  return (light + 0.05) / (dark + 0.05);
}

Rgb ReadableTextOn(Rgb background, Rgb themed) {
  if (ContrastRatio(themed, background) >= kReadable) return themed;
  constexpr Rgb black{0, 0, 0}, white{255, 255, 255};
  return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

Rgb ThemedTextOf(wxWindow& control) {
  GtkWidget* widget = control.GetHandle();
  // A button draws its text in a child with a style of its own, so that child is asked, one level
  // down only.
  if (GTK_IS_BIN(widget) && gtk_bin_get_child(GTK_BIN(widget)))
    widget = gtk_bin_get_child(GTK_BIN(widget));
  GdkRGBA colour{};
  gtk_style_context_get_color(gtk_widget_get_style_context(widget),
                              gtk_widget_get_state_flags(widget), &colour);
  const auto channel = [](double c) { return static_cast<std::uint8_t>(std::lround(c * 255)); };
  return {channel(colour.red), channel(colour.green), channel(colour.blue)};
}

} // namespace platform::wx
