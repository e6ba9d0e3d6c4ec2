// A print job as a wxPrintout: each page is painted by the framework on a surface in printer
// pixels and put on the page one surface pixel to one printer pixel (scaled down in a preview).
#pragma once

#include "platform/ui/Host.h"

#include <wx/print.h>

namespace platform::wx {

class SurfacePrintout : public wxPrintout {
public:
  explicit SurfacePrintout(PrintJob& job);

  // The largest page picture painted, in pixels each way: a page at printer resolution can be
  // tens of thousands of pixels tall, and what lies beyond stays white paper anyway.
  static constexpr int kMaxPageSide = 4096;

  bool HasPage(int page) override;
  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
  bool OnPrintPage(int page) override;

private:
  PrintJob& job_;
};

} // namespace platform::wx
