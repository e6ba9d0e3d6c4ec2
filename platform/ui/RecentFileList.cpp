// The recent-file list: order, duplicates, the profile and the menu entries.
#include "platform/ui/RecentFileList.h"

#include "platform/base/Utf8Path.h"
#include "platform/ui/Host.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

namespace {

// Keeps recent paths in entries_ and logs additions and removals in changes_. Adding, reading and
// replaying all pass through PutFirst, which drops duplicates and enforces the size limit.
// ReadList rebuilds entries_ from the profile and replays the log on top; WriteList stores the
// result but leaves the log alone, so Saved has to be called to empty it. UpdateMenu turns the
// entries into items numbered from m_nStart.
bool HasControlCharacters(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// "/home/me/.../reading.txt": the first folder and the file's name, what is between left out.
std::string Shorten(const std::string& path, int maxLength) {
  // Lengths count UTF-8 bytes, not characters.
  if (static_cast<int>(path.size()) <= maxLength) return path;
  const std::filesystem::path p = platform::PathOfUtf8(path);
  const std::string name = platform::Utf8OfPath(p.filename());
  std::string head = platform::Utf8OfPath(p.root_path());
  const auto rel = p.relative_path();
  // The first folder is added only if something follows it; for "/reading.txt" the first part is
  // the file name itself, which would then appear twice.
  if (auto first = rel.begin(); first != rel.end() && std::next(first) != rel.end())
    head +=
        platform::Utf8OfPath(*first) + std::string(1, std::filesystem::path::preferred_separator);
  const std::string shortened =
      head + "..." + std::string(1, std::filesystem::path::preferred_separator) + name;
  // "/a/b/c.txt" has 10 bytes but would become "/a/.../c.txt" with 12, so the original is
  // returned. A long file name can still exceed maxLength.
  return shortened.size() < path.size() ? shortened : path;
}

std::string DoubleAmpersands(const std::string& text) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '&') out += '&';
  }
  return out;
}

} // namespace

bool AfxComparePath(const CString& a, const CString& b) {
#if defined(_WIN32)
  return std::ranges::equal(a.str(), b.str(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
#else
  return a == b;
#endif
}

CString AfxFullPath(const CString& path) {
  std::error_code error;
  const auto full = std::filesystem::absolute(platform::PathOfUtf8(path.str()), error);
  // Normalising works on the text alone, so the file need not exist: "/a/b/../c.txt" becomes
  // "/a/c.txt".
  return error ? path : CString(platform::Utf8OfPath(full.lexically_normal()));
}

CRecentFileList::CRecentFileList(UINT nStart, const char* section, const char* entryFormat,
                                 int nSize, int nMaxDispLen)
    : m_nStart(nStart), section_(section), entryFormat_(entryFormat), size_(std::max(nSize, 0)),
      maxDisplayLength_(nMaxDispLen) {}

void CRecentFileList::PutFirst(const CString& entry) {
  // `entry` must not refer to an element of entries_, because this erase would invalidate it
  // before the insert.
  std::erase_if(entries_, [&](const CString& e) { return AfxComparePath(e, entry); });
  entries_.insert(entries_.begin(), entry);
  if (GetCount() > size_) entries_.resize(static_cast<std::size_t>(size_));
}

void CRecentFileList::Add(const char* path) {
  if (size_ == 0 || !path || !*path) return;
  const CString entry(path);
  PutFirst(entry);
  changes_.emplace_back(true, entry);
}

void CRecentFileList::Remove(int index) {
  if (index < 0 || index >= GetCount()) return;
  // Logged before the erase, while the element still exists, and by path rather than index, since
  // a reread list may hold it elsewhere.
  changes_.emplace_back(false, entries_[static_cast<std::size_t>(index)]);
  entries_.erase(entries_.begin() + index);
}

std::string CRecentFileList::Key(int index) const {
  char key[64];
  // Index 0 gives number 1; a key longer than 63 characters is cut off.
  std::snprintf(key, sizeof key, entryFormat_.c_str(), index + 1);
  return key;
}

void CRecentFileList::ReadList(const platform::ProfileStore& profile) {
  entries_.clear();
  if (!profile.Readable()) return;
  // Read back to front through Add, so the first key ends up first and repeats drop out.
  std::vector<std::string> read;
  for (int i = 0; i < size_; ++i) {
    auto value = profile.GetString(section_, Key(i));
    if (value && !value->empty() && !HasControlCharacters(*value)) read.push_back(*value);
  }
  for (auto it = read.rbegin(); it != read.rend(); ++it)
    PutFirst(CString(*it));
  // Replayed in order, so a path added and then removed ends up absent, and the reverse leaves it
  // first.
  for (const auto& change : changes_) {
    const CString& entry = change.second; // clang 14 captures no structured binding
    if (change.first) {
      PutFirst(entry);
    } else {
      std::erase_if(entries_, [&](const CString& e) { return AfxComparePath(e, entry); });
    }
  }
}

void CRecentFileList::WriteList(platform::ProfileStore& profile) const {
  for (int i = 0; i < size_; ++i) {
    if (i < GetCount()) {
      profile.WriteString(section_, Key(i), (*this)[i].str());
    } else {
      // Clears keys left by a longer list: with size 4 and 2 entries, numbers 3 and 4 are removed.
      profile.Remove(section_, Key(i));
    }
  }
}

CString CRecentFileList::GetMenuText(int index) const {
  // Appended piece by piece: "&" + std::string trips GCC 12's false -Wrestrict at -O3.
  std::string text = "&";
  text += std::to_string(index + 1);
  text += ' ';
  text += DoubleAmpersands(Shorten((*this)[index].str(), maxDisplayLength_));
  return CString(text);
}

void CRecentFileList::UpdateMenu(platform::Menu& menu) const {
  if (entries_.empty()) return;
  for (auto& popup : menu.popups) {
    auto& items = popup.items;
    const auto it = std::ranges::find_if(
        items, [this](const platform::Menu::Item& item) { return item.id == m_nStart; });
    if (it == items.end()) continue;
    std::vector<platform::Menu::Item> entries;
    for (int i = 0; i < GetCount(); ++i)
      entries.push_back({GetMenuText(i).str(), m_nStart + static_cast<UINT>(i), false, false});
    // erase returns the position after the removed item, so the entries land exactly where it
    // stood. The iterator `it` is invalid from here on.
    const auto at = items.erase(it);
    items.insert(at, entries.begin(), entries.end());
  }
}
