// A message box's text made to fit the screen.
#include "platform/wx/MessageText.h"

namespace platform::wx {
namespace {

const wxString kEllipsis = wxString::FromUTF8("\xE2\x80\xA6");

bool IsBreak(wxUniChar c) {
  return c == ' ' || c == '\n' || c == '\t';
}

// The run with its middle left out, keeping as many characters at both ends as fit.
wxString ShortenInTheMiddle(const wxString& run, int maxWidth,
                            const std::function<int(const wxString&)>& width) {
  const auto shortened = [&](std::size_t keep) {
    const std::size_t head = (keep + 1) / 2;
    return run.Left(head) + kEllipsis + run.Right(keep - head);
  };
  std::size_t fits = 0;
  std::size_t tooMany = run.length();
  while (tooMany - fits > 1) {
    const std::size_t keep = fits + (tooMany - fits) / 2;
    if (width(shortened(keep)) <= maxWidth) {
      fits = keep;
    } else {
      tooMany = keep;
    }
  }
  return shortened(fits);
}

} // namespace

wxString FitUnbrokenRuns(const wxString& text, int maxWidth,
                         const std::function<int(const wxString&)>& width) {
  wxString out;
  wxString run;
  const auto flush = [&] {
    out += width(run) > maxWidth ? ShortenInTheMiddle(run, maxWidth, width) : run;
    run.clear();
  };
  for (const wxUniChar c : text) {
    if (IsBreak(c)) {
      flush();
      out += c;
    } else {
      run += c;
    }
  }
  flush();
  return out;
}

} // namespace platform::wx
