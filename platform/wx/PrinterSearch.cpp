// Whether the system has a printer to print on.
#include "platform/wx/PrinterSearch.h"

#include <memory>

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

namespace platform::wx {
namespace {

struct Search {
  bool found = false;
  bool done = false;
};
using SharedSearch = std::shared_ptr<Search>;

int OnPrinter(GtkPrinter* printer, void* data) {
  Search& search = **static_cast<SharedSearch*>(data);
  if (!gtk_printer_is_virtual(printer)) search.found = true;
  return search.found; // true ends the enumeration
}

void OnEnumerationEnd(void* data) {
  // The back-ends' own reference, handed over below; the search may have been given up.
  const std::unique_ptr<SharedSearch> held(static_cast<SharedSearch*>(data));
  (*held)->done = true;
}

int OnTimeout(void* data) {
  *static_cast<bool*>(data) = true;
  return 0; // once
}

} // namespace

bool AnyRealPrinter(std::chrono::milliseconds limit) {
  const auto search = std::make_shared<Search>();
  // GTK keeps a reference of its own until the enumeration ends, which may be after we return.
  gtk_enumerate_printers(OnPrinter, std::make_unique<SharedSearch>(search).release(),
                         OnEnumerationEnd, 0);
  bool timedOut = false;
  const unsigned timer = g_timeout_add(static_cast<unsigned>(limit.count()), OnTimeout, &timedOut);
  while (!search->done && !search->found && !timedOut)
    g_main_context_iteration(nullptr, 1);
  if (!timedOut) g_source_remove(timer);
  return search->found;
}

} // namespace platform::wx
