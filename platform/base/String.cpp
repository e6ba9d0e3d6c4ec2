// CString's searching and slicing.
#include "platform/base/String.h"

#include <algorithm>

// Searches and cuts `text_`, turning std::string's npos into -1 and bounding the arguments of the
// cuts.
int CString::Find(char c) const {
  const auto at = text_.find(c);
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(std::string_view what) const {
  const auto at = text_.find(what);
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

CString CString::Left(int count) const {
  return CString(text_.substr(0, static_cast<std::size_t>(std::max(count, 0))));
}

// substr throws for a start past the end, so Mid(9) of "abc" starts at 3 and gives an empty text.
CString CString::Mid(int first) const {
  const auto from = static_cast<std::size_t>(std::clamp(first, 0, GetLength()));
  return CString(text_.substr(from));
}
