// Pictures read from a read-only file mapping, as the program's own are: once decoded, none of
// their pages stays in the process, and they read the same again. A set whose pictures live
// anywhere else keeps its pages (they would come back zeroed).
#include "platform/gdi/Bitmap.h"
#include "tests/platform/gdi_test_pictures.h"
#include "tests/platform/hostile_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <sys/mman.h>

namespace {

// A file's bytes mapped read-only and private, as an executable's read-only data is.
class MappedFile {
public:
  MappedFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
      : size_(bytes.size()) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    EXPECT_NE(out, nullptr);
    EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), out), bytes.size());
    std::fclose(out);
    const int fd = ::open(path.c_str(), O_RDONLY);
    data_ = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    EXPECT_NE(data_, MAP_FAILED);
  }
  ~MappedFile() { ::munmap(data_, size_); }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::span<const std::uint8_t> Bytes() const {
    return {static_cast<const std::uint8_t*>(data_), size_};
  }

private:
  std::size_t size_;
  void* data_;
};

// How many of the pages the bytes span are in the process's memory (/proc/self/pagemap), and
// how many they span.
struct Pages {
  int present = 0;
  int spanned = 0;
};

Pages PagesOf(std::span<const std::uint8_t> bytes) {
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const int fd = ::open("/proc/self/pagemap", O_RDONLY);
  EXPECT_GE(fd, 0);
  Pages pages;
  const auto first = reinterpret_cast<std::uintptr_t>(bytes.data()) / page;
  const auto last = (reinterpret_cast<std::uintptr_t>(bytes.data()) + bytes.size() - 1) / page;
  for (auto at = first; at <= last; ++at) {
    std::uint64_t entry = 0;
    EXPECT_EQ(::pread(fd, &entry, sizeof entry, static_cast<off_t>(at * sizeof entry)),
              static_cast<ssize_t>(sizeof entry));
    pages.present += static_cast<int>(entry >> 63);
    ++pages.spanned;
  }
  ::close(fd);
  return pages;
}

TEST(MappedPicturesTest, DecodedPicturesLeaveNoPageOfTheImageBehind) {
  hostile::TempFolder folder;
  const Surface picture = testpictures::PositionPicture(200, 180); // 108 KB at 24 bits
  const MappedFile file(folder / "pictures", testpictures::EncodeBmp(picture));
  const platform::BitmapResource pictures[] = {{160, file.Bytes()}};
  ASSERT_GT(PagesOf(file.Bytes()).spanned, 16);
  struct Case {
    bool inImage;
    bool pagesStay;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    platform::ResourceSet set;
    set.bitmaps = pictures;
    set.picturesInImage = c.inImage;
    const platform::ScopedResourceSet installed(set);
    for (int load = 0; load < 2; ++load) {
      CBitmap bitmap;
      ASSERT_TRUE(bitmap.LoadBitmap(160));
      EXPECT_EQ(*bitmap.GetSurface(), picture) << "load " << load;
      const Pages pages = PagesOf(file.Bytes());
      if (c.pagesStay)
        EXPECT_EQ(pages.present, pages.spanned) << "every page read stays";
      else
        EXPECT_LE(pages.present, 2) << "no more than the two ends' pages";
    }
  }
}

} // namespace
