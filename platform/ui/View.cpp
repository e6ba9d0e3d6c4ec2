// CView: command routing to the document, the paint, updates and the print and preview path.
#include "platform/ui/View.h"

#include "platform/base/Resources.h"
#include "platform/ui/Document.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/StandardIds.h"

#include <array>
#include <string>
#include <utility>

const platform::MessageMap* CView::GetThisMessageMap() {
  static constexpr std::array kViewEntries = {
      ON_WM_PAINT<&CView::OnPaint>(),
  };
  static const platform::MessageMap map{CWnd::GetThisMessageMap(), kViewEntries};
  return &map;
}

CView::~CView() {
  if (m_pDocument) m_pDocument->RemoveView(this);
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, CCmdUI* pUI, bool probe) {
  // Remembered for handlers bound to several commands (OnFilePrint).
  const UINT outer = std::exchange(commandInHand_, nCode == CN_COMMAND && !probe ? nID : 0);
  BOOL handled = CWnd::OnCmdMsg(nID, nCode, pUI, probe);
  commandInHand_ = outer;
  if (!handled && m_pDocument) handled = m_pDocument->OnCmdMsg(nID, nCode, pUI, probe);
  return handled;
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style |= WS_CHILD;
  return CWnd::PreCreateWindow(cs);
}

void CView::PreCreatePeer(platform::WindowSpec& request) const {
  CWnd::PreCreatePeer(request);
  request.kind = platform::WindowKind::View;
}

void CView::PostNcDestroy() {
  delete this;
}

void CView::OnInitialUpdate() {
  OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, void*) {
  Invalidate(TRUE);
}

void CView::OnPrepareDC(CDC*, CPrintInfo*) {}

void CView::OnPaint() {
  CPaintDC dc(this);
  OnPrepareDC(&dc);
  OnDraw(&dc);
}

BOOL CView::OnPreparePrinting(CPrintInfo*) {
  return TRUE;
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
  // The print dialog comes with the job itself (the host shows it before the first page); what
  // is settled here is that the range holds a page to print.
  return pInfo->GetPageCount() > 0;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*) {
  OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnFilePrint() {
  CPrintInfo info;
  info.m_bDirect = commandInHand_ == ID_FILE_PRINT_DIRECT;
  RunPrintJob(info);
}

void CView::OnFilePrintPreview() {
  CPrintInfo info;
  info.m_bPreview = TRUE;
  RunPrintJob(info);
}

void CView::RunPrintJob(CPrintInfo& info) {
  if (!info.m_bPreview) lastPrintDone_ = false;
  if (!OnPreparePrinting(&info)) return;

  platform::PrintJob job;
  job.title = m_pDocument ? std::string(m_pDocument->GetTitle()) : std::string(GetWindowText());
  job.pageCount = info.GetPageCount();
  // One printer context for the whole job; it draws on each page the host hands over.
  CDC printer;
  printer.m_bPrinting = TRUE;
  bool begun = false;
  job.renderPage = [&](Surface& page, int pageNumber) {
    printer.AttachSurface(&page);
    printer.SetMapMode(MM_TEXT);
    printer.SetViewportOrg(0, 0);
    // Only once the dialog is through: a cancelled job begins nothing.
    if (!std::exchange(begun, true)) OnBeginPrinting(&printer, &info);
    info.m_nCurPage = static_cast<UINT>(pageNumber);
    info.m_rectDraw = CRect(0, 0, page.width, page.height);
    OnPrepareDC(&printer, &info);
    OnPrint(&printer, &info);
    printer.AttachSurface(nullptr);
  };

  auto& host = platform::AfxGetHost();
  if (info.m_bPreview) {
    host.PrintPreview(m_hWnd, job);
  } else {
    // The window the view sits in takes no input while the job runs, as behind a modal dialog:
    // the host may render the pages in a loop of its own once its dialog has gone, and a window
    // closed meanwhile would take this view with it.
    CWnd* top = this;
    while ((top->GetStyle() & WS_CHILD) && top->GetParent())
      top = top->GetParent();
    const bool disabledTop = top != this && top->IsWindowEnabled();
    if (disabledTop) top->EnableWindow(FALSE);
    const auto outcome = host.Print(m_hWnd, job, !info.m_bDirect);
    if (disabledTop) top->EnableWindow(TRUE);
    lastPrintDone_ = outcome == platform::PrintOutcome::Printed;
    if (outcome == platform::PrintOutcome::NoPrinter || outcome == platform::PrintOutcome::Failed)
      ReportPrintFailure(outcome == platform::PrintOutcome::NoPrinter);
  }
  if (begun) OnEndPrinting(&printer, &info);
}

void CView::ReportPrintFailure(bool noPrinter) const {
  const auto caption = platform::AfxFindString(AFX_IDS_APP_TITLE);
  platform::AfxGetHost().MessageBox(
      m_hWnd, noPrinter ? "There is no printer to print on." : "The document could not be printed.",
      caption.value_or(""), MB_OK | MB_ICONEXCLAMATION);
}
