// The version block of the executable.
#include "res/ResourceTables.h"

namespace res {
namespace {

// Holds the executable's version block as constants; Version() lends out its address, which
// callers must not free.
constexpr platform::VersionString strings[] = {
    {"CompanyName", ""},
    {"FileDescription", "QUORVEL MFC Application"},
    {"FileVersion", "1, 0, 0, 1"},
    {"InternalName", "QUORVEL"},
    {"LegalTrademarks", ""},
    {"OriginalFilename", "QUORVEL.EXE"},
    {"ProductName", "QUORVEL Application"},
    {"ProductVersion", "1, 0, 0, 1"},
};

// The version stands here as numbers and in the strings above as text, "1, 0, 0, 1"; a new version
// must change both.
constexpr platform::VersionInfo version{
    .fileVersion = {1, 0, 0, 1},
    .productVersion = {1, 0, 0, 1},
    .language = 0x0409,
    .codePage = 0x04B0,
    .strings = strings,
};

} // namespace

const platform::VersionInfo* Version() {
  return &version;
}

} // namespace res
