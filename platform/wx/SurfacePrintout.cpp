// A print job as a wxPrintout.
#include "platform/wx/SurfacePrintout.h"

#include "platform/gdi/Surface.h"
#include "platform/wx/SurfaceImage.h"
#include "platform/wx/Text.h"

#include <algorithm>

namespace platform::wx {

// The job is held by reference, so it must outlive the printout.
SurfacePrintout::SurfacePrintout(PrintJob& job) : wxPrintout(ToWx(job.title)), job_(job) {}

bool SurfacePrintout::HasPage(int page) {
  return page >= 1 && page <= job_.pageCount;
}

// An empty job still reports the range 1 to 1, while HasPage refuses page 1.
void SurfacePrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
  *minPage = 1;
  *maxPage = std::max(job_.pageCount, 1);
  *pageFrom = 1;
  *pageTo = *maxPage;
}

bool SurfacePrintout::OnPrintPage(int page) {
  wxDC* dc = GetDC();
  // Returning false makes wx stop the whole job, not just skip this page.
  if (!dc || !job_.renderPage) return false;
  int pageWidth = 0;
  int pageHeight = 0;
  GetPageSizePixels(&pageWidth, &pageHeight);
  if (pageWidth <= 0 || pageHeight <= 0) return false;
  // Each side is capped by itself, which crops and does not shrink: 5000 x 7000 becomes 4096 x
  // 4096. The white fill shows wherever the job paints nothing.
  Surface surface(std::min(pageWidth, kMaxPageSide), std::min(pageHeight, kMaxPageSide),
                  0x00FFFFFF);
  job_.renderPage(surface, page);
  // One logical unit is one printer pixel; a preview's smaller DC scales the page down.
  int dcWidth = 0;
  int dcHeight = 0;
  dc->GetSize(&dcWidth, &dcHeight);
  // Divides by the full page width, not the capped surface's, so a cropped picture keeps its true
  // size: a 500 pixel DC for a 5000 pixel page gives 0.1.
  const double scale = static_cast<double>(dcWidth) / pageWidth;
  dc->SetUserScale(scale, scale);
  dc->SetDeviceOrigin(0, 0);
  dc->DrawBitmap(BitmapFromSurface(surface), 0, 0, false);
  return true;
}

} // namespace platform::wx
