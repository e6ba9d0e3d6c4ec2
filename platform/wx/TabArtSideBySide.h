// wxAUI's own tab art beside ours (MeasuredTabArt, and a clone of it as the notebook makes),
// told the same changes and asked the same tabs' sizes: what a test needs to see that a kept size
// is the one wxAUI measures now. Plain types across, so the test includes no toolkit header.
// Brings wx's GUI up for its life, so it needs a display.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::wx {

struct TabFont {
  int points = 9;
  bool bold = false;
  bool italic = false;
};

// What a tab strip tells its art between measures; each part left empty stays as it is.
struct TabArtChange {
  std::optional<TabFont> measuringFont;
  std::optional<TabFont> normalFont;
  std::optional<TabFont> selectedFont;
  struct Flags { // over the notebook's default style
    bool closeOnAllTabs = false;
    bool fixedWidth = false;
  };
  std::optional<Flags> flags;
  struct Strip { // the tab strip's size and how many tabs it holds
    int width = 0;
    int height = 0;
    int tabCount = 0;
  };
  std::optional<Strip> sizing;
};

enum class CloseButton { Hidden, Normal, Hover, Pressed };

struct TabQuery {
  std::string caption;  // UTF-8
  int pictureWidth = 0; // no picture when 0
  int pictureHeight = 0;
  bool active = false;
  CloseButton close = CloseButton::Hidden;
};

struct TabMeasure {
  int width = 0;
  int height = 0;
  int xExtent = 0;
  bool operator==(const TabMeasure&) const = default;
};

enum class TabArt { WxAui, Measured, MeasuredClone };

class TabArtSideBySide {
public:
  TabArtSideBySide();
  ~TabArtSideBySide();
  TabArtSideBySide(const TabArtSideBySide&) = delete;
  TabArtSideBySide& operator=(const TabArtSideBySide&) = delete;

  bool Started() const { return parts_ != nullptr; } // wx's GUI came up
  void Apply(const TabArtChange& change);            // to every art there is
  // Ours cloned as it stands, kept measures and all; told every change from now on.
  void CloneMeasured();
  bool HasClone() const;
  TabMeasure Measure(TabArt art, const TabQuery& tab);
  // The height of a tab strip holding `tabs` (their pictures are what counts), with every
  // picture taken as `required` when it is given (0 x 0: not given).
  int StripHeight(TabArt art, const std::vector<TabQuery>& tabs, int requiredWidth = 0,
                  int requiredHeight = 0);

private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

} // namespace platform::wx
