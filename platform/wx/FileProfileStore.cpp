// The per-user profile as an ini file through wxFileConfig.
#include "platform/wx/FileProfileStore.h"

#include "platform/wx/Text.h"

#include <cstdlib>

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace platform::wx {
namespace {

// Counts what wxFileConfig complains about while it reads, instead of showing it to the user.
class ComplaintCounter : public wxLog {
public:
  ComplaintCounter() : previous_(wxLog::SetActiveTarget(this)) {}
  ~ComplaintCounter() override { wxLog::SetActiveTarget(previous_); }
  ComplaintCounter(const ComplaintCounter&) = delete;
  ComplaintCounter& operator=(const ComplaintCounter&) = delete;
  int count = 0;

protected:
  void DoLogRecord(wxLogLevel level, const wxString&, const wxLogRecordInfo&) override {
    if (level <= wxLOG_Warning) ++count;
  }

private:
  wxLog* previous_;
};

wxString EntryPath(std::string_view section, std::string_view key) {
  return "/" + ToWx(section) + "/" + ToWx(key);
}

} // namespace

FileProfileStore::FileProfileStore(std::string path) : path_(std::move(path)) {
  const wxString file = ToWx(path_);
  // A broken file must not put up wx's error boxes: it is counted and read as far as it goes.
  ComplaintCounter complaints;
  config_ = std::make_unique<wxFileConfig>(wxString(), wxString(), file, wxString(),
                                           wxCONFIG_USE_LOCAL_FILE);
  config_->SetExpandEnvVars(false);
  const bool unreadable = wxFileName::Exists(file) && !wxFileName::IsFileReadable(file);
  readable_ = complaints.count == 0 && !unreadable;
}

FileProfileStore::~FileProfileStore() {
  // wxFileConfig writes what is left unwritten; a failure there stays quiet too.
  wxLogNull quiet;
  config_.reset();
}

std::string FileProfileStore::DefaultPath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home ? home : ".") + "/.config";
  }
  return base + "/Quorvel/Quorvel.ini";
}

std::optional<std::string> FileProfileStore::GetString(std::string_view section,
                                                       std::string_view key) const {
  wxString value;
  if (!config_->Read(EntryPath(section, key), &value)) return std::nullopt;
  return FromWx(value);
}

void FileProfileStore::WriteString(std::string_view section, std::string_view key,
                                   std::string_view value) {
  wxLogNull quiet;
  config_->Write(EntryPath(section, key), ToWx(value));
}

void FileProfileStore::Remove(std::string_view section, std::string_view key) {
  wxLogNull quiet;
  config_->DeleteEntry(EntryPath(section, key));
}

bool FileProfileStore::Flush() {
  wxLogNull quiet;
  const wxFileName file(ToWx(path_));
  if (!file.DirExists() && !wxFileName::Mkdir(file.GetPath(), 0700, wxPATH_MKDIR_FULL)) {
    return false;
  }
  return config_->Flush();
}

} // namespace platform::wx
