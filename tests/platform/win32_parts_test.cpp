// The Win32 host's pieces that need no window system: dialog templates in the system's format,
// and the logical pixels of the framework against a window's physical ones.
#include "platform/ui/Static.h"
#include "platform/win32/DialogTemplateBytes.h"
#include "platform/win32/DpiScale.h"
#include "res/ResourceTables.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::DialogTemplate;

// Reads a DLGTEMPLATE back the way the dialog manager walks it.
class TemplateReader {
public:
  explicit TemplateReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  std::uint16_t Word() {
    const auto value = static_cast<std::uint16_t>(bytes_.at(at_) | (bytes_.at(at_ + 1) << 8));
    at_ += 2;
    return value;
  }
  std::uint32_t Dword() {
    const std::uint32_t low = Word();
    return low | (std::uint32_t{Word()} << 16);
  }
  std::string Text() {
    std::string text;
    for (std::uint16_t c = Word(); c != 0; c = Word())
      text += static_cast<char>(c);
    return text;
  }
  // A class or title: an ordinal (0xFFFF and a number) or a string.
  std::string NameOrOrdinal() {
    if (bytes_.at(at_) == 0xFF && bytes_.at(at_ + 1) == 0xFF) {
      Word();
      return "#" + std::to_string(Word());
    }
    return Text();
  }
  void AlignDword() { at_ = (at_ + 3) & ~std::size_t{3}; }
  std::size_t Offset() const { return at_; }
  std::size_t Size() const { return bytes_.size(); }

private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t at_ = 0;
};

struct Item {
  std::uint32_t style;
  int x, y, cx, cy, id;
  std::string className, title;
};

struct ReadTemplate {
  std::uint32_t style;
  int count, x, y, cx, cy;
  std::string caption, font;
  int fontSize;
  std::vector<Item> items;
};

ReadTemplate Read(const std::vector<std::uint8_t>& bytes) {
  TemplateReader in(bytes);
  ReadTemplate t{};
  t.style = in.Dword();
  EXPECT_EQ(in.Dword(), 0u) << "extended style";
  t.count = in.Word();
  t.x = static_cast<std::int16_t>(in.Word());
  t.y = static_cast<std::int16_t>(in.Word());
  t.cx = static_cast<std::int16_t>(in.Word());
  t.cy = static_cast<std::int16_t>(in.Word());
  EXPECT_EQ(in.Word(), 0u) << "no menu";
  EXPECT_EQ(in.Word(), 0u) << "the dialog class";
  t.caption = in.Text();
  if (t.style & platform::win32::DS_SETFONT) {
    t.fontSize = in.Word();
    t.font = in.Text();
  }
  for (int i = 0; i < t.count; ++i) {
    in.AlignDword();
    EXPECT_EQ(in.Offset() % 4, 0u);
    Item item{};
    item.style = in.Dword();
    EXPECT_EQ(in.Dword(), 0u) << "item extended style";
    item.x = static_cast<std::int16_t>(in.Word());
    item.y = static_cast<std::int16_t>(in.Word());
    item.cx = static_cast<std::int16_t>(in.Word());
    item.cy = static_cast<std::int16_t>(in.Word());
    item.id = static_cast<std::int16_t>(in.Word());
    item.className = in.NameOrOrdinal();
    item.title = in.NameOrOrdinal();
    EXPECT_EQ(in.Word(), 0u) << "no creation data";
    t.items.push_back(item);
  }
  EXPECT_EQ(in.Offset(), in.Size()) << "nothing after the last item";
  return t;
}

const DialogTemplate& ProgramDialog(int id) {
  for (const DialogTemplate& dialog : res::Dialogs()) {
    if (dialog.id == id) return dialog;
  }
  throw std::runtime_error("no dialog " + std::to_string(id));
}

TEST(Win32DialogTemplate, EveryProgramDialogReadsBackWithItsUnitsFontAndControlsInOrder) {
  for (const DialogTemplate& dialog : res::Dialogs()) {
    SCOPED_TRACE(dialog.caption);
    const ReadTemplate t = Read(platform::win32::DialogTemplateBytes(dialog));
    EXPECT_EQ(t.caption, dialog.caption);
    EXPECT_EQ(t.style, (dialog.style | platform::win32::DS_SETFONT) & ~WS_VISIBLE);
    EXPECT_EQ(t.style & WS_VISIBLE, 0u) << "the framework shows it";
    EXPECT_EQ(t.font, dialog.fontName);
    EXPECT_EQ(t.fontSize, dialog.fontSize);
    EXPECT_EQ((std::array{t.x, t.y, t.cx, t.cy}),
              (std::array{dialog.x, dialog.y, dialog.cx, dialog.cy}));
    ASSERT_EQ(t.items.size(), dialog.controls.size());
    for (std::size_t i = 0; i < t.items.size(); ++i) {
      const Item& item = t.items[i];
      const platform::DialogControl& control = dialog.controls[i];
      EXPECT_EQ(item.id, control.id);
      EXPECT_EQ((std::array{item.x, item.y, item.cx, item.cy}),
                (std::array{control.x, control.y, control.cx, control.cy}));
      EXPECT_TRUE(item.style & WS_CHILD);
    }
  }
}

TEST(Win32DialogTemplate, ControlsGetTheSystemClassesAndRadioButtonsWaitForTheFramework) {
  const ReadTemplate suit = Read(platform::win32::DialogTemplateBytes(ProgramDialog(IDD_SUIT)));
  ASSERT_GE(suit.items.size(), 7u);
  EXPECT_EQ(suit.items[0].className, "#128"); // button
  EXPECT_EQ(suit.items[0].title, "OK");
  // The radio buttons keep their other bits but never check themselves.
  EXPECT_EQ(suit.items[1].title, "cups");
  EXPECT_EQ(suit.items[1].style & 0xF, platform::win32::BS_RADIOBUTTON);
  EXPECT_EQ(suit.items[1].style & BS_NOTIFY, BS_NOTIFY);
  // A picture's static starts with no text; the framework gives it its picture.
  EXPECT_EQ(suit.items[5].className, "#130");
  EXPECT_EQ(suit.items[5].style & SS_TYPEMASK, SS_BITMAP);
  EXPECT_EQ(suit.items[5].title, "");

  const ReadTemplate shuffle =
      Read(platform::win32::DialogTemplateBytes(ProgramDialog(IDD_SHUFFLE)));
  EXPECT_EQ(shuffle.items.at(2).className, "msctls_progress32");
  EXPECT_EQ(shuffle.items.at(3).title,
            "Concentrate on the subject and the  question to be answered.");
}

using platform::win32::DpiScale;

LPARAM Point(int x, int y) {
  return static_cast<LPARAM>(static_cast<std::uint16_t>(x) |
                             (static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16));
}

// At 96 DPI a pixel is a pixel; at 192 two; at 120 and 144 lengths round as the system's MulDiv
// and come back as they went, and a pointer falls in the logical pixel that holds it.
TEST(Win32DpiScale, LengthsRoundTripAndPointsFallInTheirPixel) {
  struct Case {
    int dpi;
    int logical, physical;  // a length each way
    int pointer, inLogical; // a physical place and the logical pixel it lies in
  };
  const Case cases[] = {
      {96, 1250, 1250, 1001, 1001}, {192, 1250, 2500, 1001, 500}, {144, 67, 101, 100, 66},
      {120, 750, 938, 937, 749},    {192, -3, -6, -1, -1},        {0, 40, 40, 40, 40},
  };
  for (const Case& c : cases) {
    const DpiScale scale(c.dpi);
    EXPECT_EQ(scale.Physical(c.logical), c.physical) << c.dpi;
    EXPECT_EQ(scale.Logical(c.physical), c.logical) << c.dpi;
    EXPECT_EQ(scale.LogicalPoint(c.pointer), c.inLogical) << c.dpi;
    for (int length = 0; length < 400; ++length)
      ASSERT_EQ(scale.Logical(scale.Physical(length)), length) << c.dpi << " " << length;
  }
  EXPECT_EQ(DpiScale(0).Dpi(), 96);
  EXPECT_EQ(DpiScale(144).Scale(), 1.5);
}

// The messages' coordinates reach the framework logical; what carries none is left alone.
TEST(Win32DpiScale, MessagesCarryLogicalCoordinates) {
  const DpiScale twice(192);
  EXPECT_EQ(twice.LogicalParam(WM_LBUTTONDOWN, Point(801, 1201)), Point(400, 600));
  EXPECT_EQ(twice.LogicalParam(WM_MOUSEMOVE, Point(-3, 5)), Point(-2, 2));
  EXPECT_EQ(twice.LogicalParam(WM_MOUSEWHEEL, Point(2000, 100)), Point(1000, 50));
  EXPECT_EQ(twice.LogicalParam(WM_CONTEXTMENU, Point(2000, 100)), Point(1000, 50));
  EXPECT_EQ(twice.LogicalParam(WM_CONTEXTMENU, -1), -1) << "the keyboard's, at the window";
  EXPECT_EQ(twice.LogicalParam(WM_NCLBUTTONDOWN, Point(60, 10)), Point(30, 5));
  EXPECT_EQ(twice.LogicalParam(WM_SIZE, Point(2501, 1800)), Point(1251, 900));
  EXPECT_EQ(twice.LogicalParam(WM_KEYDOWN, KF_SHIFT), KF_SHIFT);
  EXPECT_EQ(twice.LogicalParam(WM_TIMER, 0x12345678), 0x12345678);
  EXPECT_EQ(DpiScale(96).LogicalParam(WM_LBUTTONDOWN, Point(801, 1201)), Point(801, 1201));
}

} // namespace
