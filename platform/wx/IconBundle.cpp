// The installed icons are found from the executable's own folder, so a package, a prefix from
// `cmake --install` and a moved tree all find theirs; a build tree has none and keeps the embedded.
#include "platform/wx/IconBundle.h"

#include "platform/base/Resources.h"

#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include <wx/icon.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/stdpaths.h>

namespace platform::wx {
namespace {

namespace fs = std::filesystem;

void Add(wxIconBundle& bundle, const wxImage& image) {
  if (!image.IsOk()) return;
  wxIcon icon;
  icon.CopyFromBitmap(wxBitmap(image));
  bundle.AddIcon(icon);
}

// <datadir>/icons/hicolor, with the data folder as the install put it relative to the executable's.
fs::path InstalledThemeFolder() {
  const fs::path executable = wxStandardPaths::Get().GetExecutablePath().utf8_string();
  return executable.parent_path() / QUORVEL_DATADIR_FROM_BINDIR / "icons" / "hicolor";
}

// The size of a theme folder named NxN; 0 for any other name.
int SquareSize(const std::string& name) {
  const auto x = name.find('x');
  if (x == std::string::npos || name.substr(0, x) != name.substr(x + 1)) return 0;
  try {
    return std::stoi(name.substr(0, x));
  } catch (const std::exception&) {
    return 0;
  }
}

} // namespace

wxIconBundle MakeIconBundle(int iconId) {
  wxIconBundle bundle;
  std::set<int> sizes;
  for (const IconResource& resource : AfxGetResourceSet().icons) {
    if (resource.id != iconId) continue;
    wxMemoryInputStream stream(resource.png.data(), resource.png.size());
    Add(bundle, wxImage(stream, wxBITMAP_TYPE_PNG));
    sizes.insert(resource.size);
  }
  // Smallest first: GDK stops at the first icon that no longer fits in the X property.
  std::map<int, fs::path> installed;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(InstalledThemeFolder(), error)) {
    const int size = SquareSize(entry.path().filename().string());
    const fs::path file = entry.path() / "apps" / (QUORVEL_APP_ID ".png");
    if (size > 0 && !sizes.contains(size) && fs::is_regular_file(file, error))
      installed.emplace(size, file);
  }
  for (const auto& [size, file] : installed)
    Add(bundle, wxImage(wxString::FromUTF8(file.string()), wxBITMAP_TYPE_PNG));
  return bundle;
}

} // namespace platform::wx
