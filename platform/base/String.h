// CString: a copyable single-byte text value.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

// Wraps one std::string, with lengths and positions as int and counted in bytes, so a UTF-8
// character may take several. Comparisons go byte by byte through the string.
class CString {
public:
  CString() = default;
  // A null pointer becomes the empty text, as std::string must not be built from one.
  CString(const char* text) : text_(text ? text : "") {}
  CString(std::string text) : text_(std::move(text)) {}
  CString(std::string_view text) : text_(text) {}

  int GetLength() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  void Empty() { text_.clear(); }
  // Throws std::out_of_range outside the text; a negative index turns into a huge one and throws
  // too.
  char GetAt(int index) const { return text_.at(static_cast<std::size_t>(index)); }
  // The position of the first `c`, or -1.
  int Find(char c) const;
  int Find(std::string_view what) const;
  CString Left(int count) const;
  CString Mid(int first) const;

  const char* GetString() const { return text_.c_str(); }
  const std::string& str() const { return text_; }
  // The view points into `text_` and is good only until this object changes or goes.
  operator std::string_view() const { return text_; }

  CString& operator+=(const CString& more) {
    text_ += more.text_;
    return *this;
  }
  friend CString operator+(CString a, const CString& b) { return a += b; }
  friend bool operator==(const CString& a, const CString& b) = default;
  // Null equals the empty text here, matching the constructor.
  friend bool operator==(const CString& a, const char* b) { return a.text_ == (b ? b : ""); }
  friend auto operator<=>(const CString& a, const CString& b) = default;
  friend std::ostream& operator<<(std::ostream& os, const CString& s) { return os << s.text_; }

private:
  std::string text_;
};
