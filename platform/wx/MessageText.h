// A message box's text made to fit the screen: GTK wraps a long text between words, but a name
// without a blank in it (a path of 100,000 characters) would make the box as wide as the name.
#pragma once

#include <functional>

#include <wx/string.h>

namespace platform::wx {

// Every run of characters without a blank or line break that is wider than `maxWidth` (as
// `width` measures it) keeps its beginning and its end with "…" between them, at most that wide.
wxString FitUnbrokenRuns(const wxString& text, int maxWidth,
                         const std::function<int(const wxString&)>& width);

} // namespace platform::wx
