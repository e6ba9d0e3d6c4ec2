// Helpers for the shell's tests: the program's resources with a picture left out, the picture a
// bitmap resource decodes to, and a folder of files that goes with the test.
#pragma once

#include "platform/base/Resources.h"
#include "platform/gdi/Bitmap.h"
#include "res/ProgramResources.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace apptest {

// The program's resources without one bitmap; installed for as long as the object lives.
class ResourcesWithout {
public:
  explicit ResourcesWithout(int bitmapId) {
    const auto& program = res::ProgramResources();
    for (const auto& bitmap : program.bitmaps) {
      if (bitmap.id != bitmapId) bitmaps_.push_back(bitmap);
    }
    set_ = program;
    set_.bitmaps = bitmaps_;
    scope_.emplace(set_);
  }

private:
  std::vector<platform::BitmapResource> bitmaps_;
  platform::ResourceSet set_;
  std::optional<platform::ScopedResourceSet> scope_;
};

inline Surface PictureOf(UINT bitmapId) {
  CBitmap bitmap;
  if (!bitmap.LoadBitmap(bitmapId)) return {};
  return *bitmap.GetSurface();
}

// A fresh folder under the system's temporary one, removed with everything in it. Its name is
// this run's own: CTest runs the cases of one test, which share a name here, side by side.
class TempDir {
public:
  explicit TempDir(const std::string& name)
      : path_(std::filesystem::temp_directory_path() /
              ("quorvel-app-" + name + "-" + std::to_string(std::random_device{}()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Writes a file of that name and content; its full path.
  std::string Write(const std::string& name, const std::string& content) const {
    std::ofstream(path_ / name, std::ios::binary) << content;
    return (path_ / name).string();
  }
  std::string PathOf(const std::string& name) const { return (path_ / name).string(); }

private:
  std::filesystem::path path_;
};

inline std::string ContentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace apptest
