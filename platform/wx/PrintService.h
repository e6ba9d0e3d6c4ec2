// Printer setup, printing and print preview; the chosen printer and page settings live on for
// the next job, as the system's print dialogs do.
#pragma once

#include "platform/ui/Host.h"

#include <wx/cmndata.h>

class wxWindow;

namespace platform::wx {

class PrintService {
public:
  void Setup(wxWindow* owner);
  PrintOutcome Print(wxWindow* owner, PrintJob& job, bool showDialog);
  // Modal: returns when the preview window has closed, so the job outlives it.
  void Preview(wxWindow* owner, PrintJob& job);

private:
  wxPrintDialogData printData_;
};

} // namespace platform::wx
