// CView: a child window that shows its document; paints through OnDraw on screen and on the
// printer page alike, and passes the commands it has no handler for to its document.
#pragma once

#include "platform/ui/PrintInfo.h"
#include "platform/ui/Wnd.h"

class CDC;
class CDocument;

class CView : public CWnd {
public:
  CView() = default;
  ~CView() override;

  CDocument* m_pDocument = nullptr;
  CDocument* GetDocument() const { return m_pDocument; }

  // The view first, then its document; frames pass on what neither handles.
  BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pUI, bool probe = false) override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

  virtual void OnInitialUpdate();
  // The document changed: the whole view is repainted, its background erased.
  virtual void OnUpdate(CView* sender, LPARAM hint, void* hintObject);
  // Paints the view on the context that OnPrepareDC has made ready (screen or printer).
  virtual void OnDraw(CDC* pDC) = 0;
  virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);

  // Printing, in this order: OnPreparePrinting (a false result ends the command), the print
  // dialog, OnBeginPrinting, OnPrepareDC and OnPrint for every page, OnEndPrinting.
  virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
  BOOL DoPreparePrinting(CPrintInfo* pInfo);
  virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
  virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
  virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
  // ID_FILE_PRINT shows the print dialog, ID_FILE_PRINT_DIRECT prints on the default printer.
  void OnFilePrint();
  void OnFilePrintPreview();
  // Whether the last print command put its pages on a printer: false after a failure, a
  // cancelled dialog or a refused start, and before any print.
  bool LastPrintDone() const { return lastPrintDone_; }

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

  void PreCreatePeer(platform::WindowSpec& request) const override;
  // A view goes with its window, as the frame that made it expects.
  void PostNcDestroy() override;
  void OnPaint();

private:
  // Prints or previews through the host, calling the printing steps in their order.
  void RunPrintJob(CPrintInfo& info);
  void ReportPrintFailure(bool noPrinter) const;

  UINT commandInHand_ = 0; // the command whose handler runs now, 0 when none
  bool lastPrintDone_ = false;
};
