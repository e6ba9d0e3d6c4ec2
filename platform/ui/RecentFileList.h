// CRecentFileList: the most recently opened files, newest first, without duplicates, kept in the
// profile and shown in a menu in place of its first recent-file item.
#pragma once

#include "platform/base/String.h"
#include "platform/ui/Menu.h"

#include <string>
#include <vector>

namespace platform {
class ProfileStore;
}

class CRecentFileList {
public:
  // Commands nStart, nStart + 1, ... open the entries; keys are `entryFormat` with the entry's
  // number from 1 ("File%d": File1, File2, ...).
  CRecentFileList(UINT nStart, const char* section, const char* entryFormat, int nSize,
                  int nMaxDispLen = 40);

  int GetSize() const { return size_; }
  int GetCount() const { return static_cast<int>(entries_.size()); }
  const CString& operator[](int index) const {
    return entries_.at(static_cast<std::size_t>(index));
  }

  // Puts `path` first; an entry for the same file moves up instead of being repeated.
  void Add(const char* path);
  void Remove(int index);

  // Reads the list; entries that are empty, repeated, or hold control characters are skipped.
  // This run's additions and removals not yet saved are made again on top of it.
  void ReadList(const platform::ProfileStore& profile);
  void WriteList(platform::ProfileStore& profile) const;
  // The list is in the profile: this run's changes so far need not be made again.
  void Saved() { changes_.clear(); }

  // The text of entry `index` in a menu: "&1 " and the path, shortened to the display length
  // with "..." in the middle, '&' doubled.
  CString GetMenuText(int index) const;
  // Replaces the item of the first command in a menu fresh from its resource by the entries; a
  // menu without that item is left alone, and so is the item when the list is empty.
  void UpdateMenu(platform::Menu& menu) const;

  UINT m_nStart;

private:
  std::string Key(int index) const;
  void PutFirst(const CString& entry);

  std::string section_;
  std::string entryFormat_;
  int size_;
  int maxDisplayLength_;
  std::vector<CString> entries_;
  // What this run did to the list since it was last saved, in order: a path put first (true) or
  // taken out (false).
  std::vector<std::pair<bool, CString>> changes_;
};

// Whether two paths name the same file in a recent-file list (case matters, except on Windows).
bool AfxComparePath(const CString& a, const CString& b);
// The absolute, normalised form of a path (links are not followed).
CString AfxFullPath(const CString& path);
