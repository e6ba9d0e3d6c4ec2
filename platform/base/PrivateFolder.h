// A folder for the user's own files (the profile, the journal): made 0700, and never one that
// belongs to another user.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Makes `folder` and whatever is missing above it, each new one 0700; an existing `folder` of
// the user's own is narrowed to 0700. Empty when the folder can be written into, else the
// sentence that says why not (it belongs to another user, it is not a folder, it can't be made).
std::string MakePrivateFolder(const std::filesystem::path& folder);

} // namespace platform
