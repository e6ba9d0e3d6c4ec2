// Embedded pictures: every file of a folder, by number, byte for byte; the program's set.
#include "platform/base/Resources.h"
#include "platform/gdi/Bitmap.h"
#include "res/ProgramResources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace restest {
// Declared by hand, so name, namespace and return type must match the definition for the test to
// link.
std::span<const platform::BitmapResource> FixtureBitmaps();
}

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The pictures of a folder as the build found them: number to bytes.
std::map<int, Bytes> FilesIn(const fs::path& folder) {
  std::map<int, Bytes> files;
  // A missing folder gives an empty map here, where directory_iterator would throw.
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // Subfolders are not entered, and the comparison is case-sensitive.
    if (entry.path().extension() != ".bmp") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    // The file name is the key: "249.bmp" becomes 249. A name that does not start with a number
    // makes stoi throw.
    files[std::stoi(entry.path().stem().string())] =
        Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

std::map<int, Bytes> TableOf(std::span<const platform::BitmapResource> table) {
  std::map<int, Bytes> embedded;
  for (const auto& bitmap : table) {
    // Checked before the assignment, which would silently replace the first picture of a repeated
    // number.
    EXPECT_FALSE(embedded.contains(bitmap.id)) << bitmap.id << " twice";
    embedded[bitmap.id] = Bytes(bitmap.bytes.begin(), bitmap.bytes.end());
  }
  return embedded;
}

// A map iterates in ascending order of its keys, so neither the table's order nor the folder's
// affects the comparison.
std::vector<int> NumbersOf(const std::map<int, Bytes>& pictures) {
  std::vector<int> numbers;
  for (const auto& [id, bytes] : pictures)
    numbers.push_back(id);
  return numbers;
}

// Numbers first, then bytes picture by picture, so that a failure names the picture.
void ExpectSame(const std::map<int, Bytes>& embedded, const std::map<int, Bytes>& files) {
  // Must stop here on a mismatch, because `at` below throws for a number that was not embedded.
  ASSERT_EQ(NumbersOf(embedded), NumbersOf(files)) << "a picture added since the last build?";
  for (const auto& [id, bytes] : files)
    EXPECT_TRUE(embedded.at(id) == bytes) << "picture " << id;
}

TEST(EmbeddedBitmapsTest, HoldEveryFileByNumberByteForByte) {
  const auto files = FilesIn(QUORVEL_FIXTURE_PICTURES);
  // Without this count, an empty folder and an empty table would compare equal.
  ASSERT_EQ(files.size(), 2u) << "the fixtures: a small picture and every byte value";
  ExpectSame(TableOf(restest::FixtureBitmaps()), files);
}

TEST(ProgramResourcesTest, CarryEveryPictureOfTheProgramAndEachDecodes) {
  const auto& set = res::ProgramResources();
  ExpectSame(TableOf(set.bitmaps), FilesIn(QUORVEL_PROGRAM_PICTURES));

  // LoadBitmap is given only a number, so the set has to be in force before the loop.
  platform::ScopedResourceSet scope(set);
  for (const auto& bitmap : set.bitmaps) {
    CBitmap picture;
    EXPECT_TRUE(picture.LoadBitmap(static_cast<UINT>(bitmap.id))) << bitmap.id;
  }
  // A number with no picture yields an empty result, both below and above the numbers in use.
  EXPECT_TRUE(platform::AfxFindBitmap(0).empty());
  EXPECT_TRUE(platform::AfxFindBitmap(99999).empty());
}

} // namespace
