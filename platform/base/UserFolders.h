// Where a user's own files go: the home folder and the XDG base folders under it, or Windows'
// application data folder.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// $HOME when it is an absolute path, else the home the password database gives this user;
// empty when there is none.
std::filesystem::path HomeFolder();

// The base folder `variable` names (XDG_CONFIG_HOME, XDG_DATA_HOME) when it is an absolute path,
// else `underHome` in the home folder (".config", ".local/share"); empty without a home. A
// relative value is ignored, as the XDG base directory rules say.
std::filesystem::path XdgFolder(const char* variable, std::string_view underHome);

// Where a program keeps its settings and data on Windows: %APPDATA% when it is an absolute path,
// else empty.
std::filesystem::path AppDataFolder();

} // namespace platform
