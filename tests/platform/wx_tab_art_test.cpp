// The spread windows' tab art keeps the sizes wxAUI measured: whatever wx changes in how a tab is
// measured or what it depends on, a kept size must still be the one wxAUI's own art measures now.
// Needs a display (the tabs measure with the window's fonts and scale).
#include "platform/wx/TabArtSideBySide.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace platform::wx {

void PrintTo(const TabMeasure& measure, std::ostream* os) {
  *os << measure.width << "x" << measure.height << ", extent " << measure.xExtent;
}

namespace {

// What a tab strip asks of its art between measures: fonts, flags, its size and tab count.
struct Change {
  std::string what;
  TabArtChange change;
};

TabArtChange MeasuringFont(TabFont font) {
  TabArtChange change;
  change.measuringFont = font;
  return change;
}

TabArtChange TabFonts(TabFont normal, TabFont selected) {
  TabArtChange change;
  change.normalFont = normal;
  change.selectedFont = selected;
  return change;
}

TabArtChange Flags(bool closeOnAllTabs, bool fixedWidth) {
  TabArtChange change;
  change.flags = TabArtChange::Flags{closeOnAllTabs, fixedWidth};
  return change;
}

TabArtChange Sizing(int width, int height, int tabCount) {
  TabArtChange change;
  change.sizing = TabArtChange::Strip{width, height, tabCount};
  return change;
}

std::vector<Change> Changes() {
  const TabFont larger{15, true, false};
  const TabFont smaller{8, false, true};
  return {
      {"as made", {}},
      {"a larger measuring font", MeasuringFont(larger)},
      {"other normal and selected fonts", TabFonts(smaller, larger)},
      {"a smaller measuring font", MeasuringFont(smaller)},
      {"close buttons on every tab", Flags(true, false)},
      {"fixed widths", Flags(false, true)},
      {"fixed widths in a wide strip", Sizing(900, 30, 3)},
      {"fixed widths with more tabs", Sizing(900, 30, 9)},
      {"the default flags again", Flags(false, false)},
  };
}

TEST(MeasuredTabArt, EveryKeptSizeIsWhatWxAuisOwnArtMeasuresAfterEachChange) {
  TabArtSideBySide arts;
  ASSERT_TRUE(arts.Started()) << "wx needs a display";

  const std::vector<std::string> captions = {"Quorve1", "Quorve12 - the longer caption", "",
                                             "C\u0153ur \u00e9p\u00e9e"};
  struct Picture {
    int width, height;
  };
  const std::vector<Picture> pictures = {{0, 0}, {16, 16}, {24, 20}};
  const std::vector<CloseButton> closeStates = {CloseButton::Hidden, CloseButton::Normal,
                                                CloseButton::Hover, CloseButton::Pressed};

  for (const Change& change : Changes()) {
    SCOPED_TRACE(change.what);
    arts.Apply(change.change);
    for (const std::string& caption : captions)
      for (const Picture& picture : pictures)
        for (const bool active : {false, true})
          for (const CloseButton close : closeStates) {
            const TabQuery tab{caption, picture.width, picture.height, active, close};
            SCOPED_TRACE(testing::Message()
                         << "\"" << caption << "\" picture " << picture.width << " active "
                         << active << " close " << static_cast<int>(close));
            const TabMeasure wanted = arts.Measure(TabArt::WxAui, tab);
            EXPECT_GT(wanted.width, 0);
            // The first answer may be a fresh measure; the second is the kept one.
            for (int ask = 0; ask < 2; ++ask)
              EXPECT_EQ(arts.Measure(TabArt::Measured, tab), wanted);
            // The notebook gives each of its tab strips a clone: one made with the cache warm.
            if (arts.HasClone()) {
              EXPECT_EQ(arts.Measure(TabArt::MeasuredClone, tab), wanted);
            }
          }
    if (!arts.HasClone()) arts.CloneMeasured();
  }
}

TEST(MeasuredTabArt, EveryKeptStripHeightIsWhatWxAuisOwnArtMeasuresAfterEachChange) {
  TabArtSideBySide arts;
  ASSERT_TRUE(arts.Started()) << "wx needs a display";

  const TabQuery plain{"Quorve1"};
  const TabQuery small{"Quorve2", 16, 16, true};
  const TabQuery tall{"Quorve3", 24, 40};
  struct Strip {
    std::string what;
    std::vector<TabQuery> tabs;
    int requiredWidth = 0, requiredHeight = 0;
  };
  const std::vector<Strip> strips = {
      {"no tabs", {}},
      {"a tab without a picture", {plain}},
      {"a tab with a small picture", {small}},
      {"a tall picture among others", {plain, small, tall, small}},
      {"one size asked of all", {plain, tall}, 20, 20},
      {"one size asked, no tabs", {}, 20, 20},
  };

  for (const Change& change : Changes()) {
    SCOPED_TRACE(change.what);
    arts.Apply(change.change);
    for (const Strip& strip : strips) {
      SCOPED_TRACE(strip.what);
      const int wanted =
          arts.StripHeight(TabArt::WxAui, strip.tabs, strip.requiredWidth, strip.requiredHeight);
      EXPECT_GT(wanted, 0);
      for (int ask = 0; ask < 2; ++ask) {
        EXPECT_EQ(arts.StripHeight(TabArt::Measured, strip.tabs, strip.requiredWidth,
                                   strip.requiredHeight),
                  wanted);
      }
      if (arts.HasClone()) {
        EXPECT_EQ(arts.StripHeight(TabArt::MeasuredClone, strip.tabs, strip.requiredWidth,
                                   strip.requiredHeight),
                  wanted);
      }
    }
    if (!arts.HasClone()) arts.CloneMeasured();
  }
}

} // namespace
} // namespace platform::wx
