// The base value types and the C runtime seam.
#include "platform/base/CRuntime.h"
#include "platform/base/Rect.h"
#include "platform/base/Resources.h"
#include "platform/base/String.h"
#include "platform/base/Utf8.h"
#include "platform/base/Utf8Path.h"

#include <gtest/gtest.h>

namespace {

TEST(CStringTest, CopiesAreIndependent) {
  CString a = "The Fool.\n Folly";
  CString b = a;
  b += "!";
  EXPECT_EQ(a, "The Fool.\n Folly");
  EXPECT_EQ(b.GetLength(), a.GetLength() + 1);
  // In a, the full stop is at index 8, the newline at 9 and a space at 10, so Left(8) ends before
  // the full stop and Mid(11) starts at the F.
  EXPECT_EQ(a.Find('\n'), 9);
  EXPECT_EQ(a.Left(8), "The Fool");
  EXPECT_EQ(a.Mid(11), "Folly");
  // A start past the end gives an empty string, where std::string::substr would throw.
  EXPECT_EQ(a.Mid(99), "");
  EXPECT_EQ(a.Find("zzz"), -1);
}

TEST(CRectTest, IntersectsAndContains) {
  const CRect a{0, 0, 10, 10};
  EXPECT_EQ(a.Intersect({5, 5, 20, 20}), CRect(5, 5, 10, 10));
  // Right and bottom edges are exclusive: two rectangles that share just the edge x = 10 have an
  // empty intersection, and (10, 9) is outside while (9, 9) is inside.
  EXPECT_TRUE(a.Intersect({10, 0, 20, 10}).IsRectEmpty());
  EXPECT_TRUE(a.PtInRect({9, 9}));
  EXPECT_FALSE(a.PtInRect({10, 9}));
}

struct FixedRuntime final : platform::CRuntime {
  unsigned seed = 0;
  void srand(unsigned s) override { seed = s; }
  int rand() override { return 7; }
  std::time_t time() override { return 42; }
};

TEST(CRuntimeTest, ScopedSourceReplacesAndRestores) {
  platform::CRuntime& before = platform::AfxGetCRuntime();
  {
    FixedRuntime fixed;
    // Declared after fixed, so it is destroyed first and the earlier source is back before fixed
    // goes away.
    platform::ScopedCRuntime scope(fixed);
    EXPECT_EQ(platform::AfxGetCRuntime().rand(), 7);
    EXPECT_EQ(platform::AfxGetCRuntime().time(), 42);
  }
  EXPECT_EQ(&platform::AfxGetCRuntime(), &before);
}

TEST(ResourcesTest, FindsByNumberAndNothingElse) {
  static constexpr std::uint8_t bytes[] = {1, 2, 3};
  static const platform::BitmapResource bitmaps[] = {{152, bytes}};
  static const platform::StringResource strings[] = {{57344, "Quorvel"}};
  platform::ResourceSet set;
  set.bitmaps = bitmaps;
  set.strings = strings;
  platform::ScopedResourceSet scope(set);
  EXPECT_EQ(platform::AfxFindBitmap(152).size(), 3u);
  EXPECT_TRUE(platform::AfxFindBitmap(153).empty());
  EXPECT_EQ(platform::AfxFindString(57344), "Quorvel");
  EXPECT_FALSE(platform::AfxFindString(1).has_value());
  // A missing bitmap comes back empty, a missing string as no value and a missing menu as null;
  // this set was given no menus at all.
  EXPECT_EQ(platform::AfxFindMenu(128), nullptr);
}

} // namespace

TEST(Utf8Test, ShowableTextReplacesEachByteThatIsNotUtf8) {
  struct Case {
    std::string bytes;
    std::string shown;
  };
  const std::string r = "\xEF\xBF\xBD"; // U+FFFD
  // The last case gives its length as 3, since a bare literal would end at its NUL byte.
  const Case cases[] = {
      {"plain.txt", "plain.txt"},
      {"\xff\xfe.txt", r + r + ".txt"},
      {"caf\xc3\xa9 \xe2\x80\xa6 \xf0\x9f\x83\x8f", "caf\xc3\xa9 \xe2\x80\xa6 \xf0\x9f\x83\x8f"},
      {"caf\xe9", "caf" + r},              // Latin-1
      {"\xc0\xaf", r + r},                 // an overlong '/'
      {"\xed\xa0\x80", r + r + r},         // a surrogate
      {"\xf4\x90\x80\x80", r + r + r + r}, // past U+10FFFF
      {"\xe2\x80", r + r},                 // cut short
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  // One mark stands for each bad byte, not for each bad sequence: the three bytes of the surrogate
  // give three marks.
  for (const auto& c : cases)
    EXPECT_EQ(platform::ShowableUtf8(c.bytes), c.shown) << c.bytes;
}

TEST(Utf8PathTest, NamesGoToTheFileSystemAsUtf8AndComeBackTheSame) {
  struct Case {
    std::string name;
    std::wstring wide; // as Windows names it
  };
  const Case cases[] = {
      {"plain.txt", L"plain.txt"},
      {"caf\xc3\xa9.txt", L"caf\u00e9.txt"},
      {"\xd0\xa2\xd0\xb0\xd1\x80\xd0\xbe \xe2\x98\x86 \xe6\x97\xa5.txt",
       L"\u0422\u0430\u0440\u043e \u2606 \u65e5.txt"},
      {"\xf0\x9f\x83\x8f.txt", L"\U0001F0CF.txt"},
  };
  for (const auto& c : cases) {
    const std::filesystem::path path = platform::PathOfUtf8("folder/" + c.name);
    EXPECT_EQ(platform::Utf8OfPath(path.filename()), c.name);
    EXPECT_EQ(platform::Utf8OfPath(path), "folder/" + c.name);
#if defined(_WIN32)
    // Windows paths hold UTF-16, so the name must really have been decoded there; the last case
    // lies above U+FFFF and becomes a surrogate pair.
    EXPECT_EQ(path.filename().wstring(), c.wide) << c.name;
#else
    EXPECT_EQ(path.filename().string(), c.name); // the bytes themselves
#endif
  }
}
