// Readable text on a dialog's background: the contrast measure and the colour it picks.
#include "platform/wx/ReadableText.h"

#include <gtest/gtest.h>

namespace platform::wx {
namespace {

constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kGrey{192, 192, 192};
constexpr Rgb kLightThemeText{46, 52, 54}, kDarkThemeText{238, 238, 236};

TEST(ReadableText, ContrastRatioMatchesTheGuidelinesFigures) {
  struct Case {
    Rgb a, b;
    double ratio;
  };
  const Case cases[] = {
      {kBlack, kWhite, 21.0},
      {kWhite, kBlack, 21.0},
      {kGrey, kGrey, 1.0},
      {kBlack, kGrey, 11.54},
      {kDarkThemeText, kGrey, 1.57},
      {kLightThemeText, kGrey, 6.95},
      {{118, 118, 118}, kWhite, 4.54},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << int(c.a.r) << "," << int(c.a.g) << "," << int(c.a.b) << " on " << int(c.b.r));
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01);
  }
}

TEST(ReadableText, TheThemesColourStaysWhereItReadsElseBlackOrWhite) {
  struct Case {
    Rgb background, themed, shown;
  };
  const Case cases[] = {
      {kGrey, kLightThemeText, kLightThemeText}, // a light theme on the fixed grey: untouched
      {kGrey, kDarkThemeText, kBlack},           // a dark theme's light text on it: black
      {{45, 45, 45}, kDarkThemeText, kDarkThemeText},
      {{45, 45, 45}, kLightThemeText, kWhite},
      {kWhite, {150, 150, 150}, kBlack}, // 3:1 is not enough
  };
  for (const auto& c : cases) {
    const Rgb shown = ReadableTextOn(c.background, c.themed);
    EXPECT_EQ(shown, c.shown) << int(shown.r) << "," << int(shown.g) << "," << int(shown.b);
    EXPECT_GE(ContrastRatio(shown, c.background), 4.5);
  }
}

} // namespace
} // namespace platform::wx
