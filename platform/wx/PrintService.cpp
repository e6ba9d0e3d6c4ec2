// Printer setup, printing and print preview.
#include "platform/wx/PrintService.h"

#include "platform/wx/PrinterSearch.h"
#include "platform/wx/SurfacePrintout.h"
#include "platform/wx/Text.h"

#include <wx/evtloop.h>
#include <wx/printdlg.h>

namespace platform::wx {
namespace {

// How long the print back-ends may take to list their printers.
constexpr std::chrono::milliseconds kPrinterSearchLimit{5000};

} // namespace

void PrintService::Setup(wxWindow* owner) {
  wxPageSetupDialogData pageData(printData_.GetPrintData());
  wxPageSetupDialog dialog(owner, &pageData);
  if (dialog.ShowModal() == wxID_OK) {
    printData_.SetPrintData(dialog.GetPageSetupDialogData().GetPrintData());
  }
}

PrintOutcome PrintService::Print(wxWindow* owner, PrintJob& job, bool showDialog) {
  // Without a dialog GTK would wait for a default printer that never comes; the dialog still
  // offers printing to a file.
  if (!showDialog && !AnyRealPrinter(kPrinterSearchLimit)) return PrintOutcome::NoPrinter;
  printData_.SetMinPage(1);
  printData_.SetMaxPage(std::max(job.pageCount, 1));
  wxPrinter printer(&printData_);
  SurfacePrintout printout(job);
  if (printer.Print(owner, &printout, showDialog)) {
    printData_ = printer.GetPrintDialogData();
    return PrintOutcome::Printed;
  }
  return wxPrinter::GetLastError() == wxPRINTER_CANCELLED ? PrintOutcome::Cancelled
                                                          : PrintOutcome::Failed;
}

void PrintService::Preview(wxWindow* owner, PrintJob& job) {
  auto* preview =
      new wxPrintPreview(new SurfacePrintout(job), new SurfacePrintout(job), &printData_);
  if (!preview->IsOk()) {
    delete preview;
    return;
  }
  const wxString title = job.title.empty() ? wxString("Print Preview") : ToWx(job.title);
  auto* frame = new wxPreviewFrame(preview, owner, title, wxDefaultPosition, wxSize(800, 700));
  frame->InitializeWithModality(wxPreviewFrame_AppModal);
  wxGUIEventLoop loop;
  frame->Bind(wxEVT_CLOSE_WINDOW, [&loop](wxCloseEvent& e) {
    e.Skip(); // the frame closes and deletes itself
    loop.Exit();
  });
  frame->Centre();
  frame->Show();
  loop.Run();
}

} // namespace platform::wx
