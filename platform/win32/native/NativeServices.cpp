// The Win32 host's services: message boxes, the common file and print dialogs, printing.
#include "platform/win32/native/NativeWindow.h"

#include <cderr.h>
#include <commdlg.h>

#include <algorithm>

namespace platform::win32::native {
namespace {

// The filter's name, e.g. "All Files (*.*)", with the pattern in its brackets.
std::string FilterList(const std::string& name) {
  // The last brackets count: "Text (*.txt)" gives *.txt. With no pair, an empty one or a reversed
  // one the pattern stays *.*.
  std::string pattern = "*.*";
  const auto open = name.rfind('(');
  const auto close = name.rfind(')');
  if (open != std::string::npos && close != std::string::npos && close > open + 1)
    pattern = name.substr(open + 1, close - open - 1);
  std::string list = name.empty() ? "All Files (*.*)" : name;
  // The dialog reads pairs of name and pattern, each ended by a null, with one more null after the
  // last pair.
  list += '\0';
  list += pattern;
  list += '\0';
  list += '\0';
  return list;
}

// The print dialog's record with the printer chosen last, if any.
PRINTDLGA PrintRecord(const NativeUi::Impl& ui, HWND owner, DWORD flags) {
  PRINTDLGA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.hDevMode = ui.printDevMode;
  dialog.hDevNames = ui.printDevNames;
  dialog.Flags = flags;
  return dialog;
}

} // namespace

int NativeUi::ShowMessageBox(Window* owner, std::string_view text, std::string_view caption,
                             std::uint32_t type) {
  // A string_view need not end in a null, which MessageBoxA reads up to, so both texts are copied.
  const std::string body(text);
  const std::string title(caption);
  return MessageBoxA(OwnerOf(owner), body.c_str(), title.c_str(), type | MB_TASKMODAL);
}

std::optional<std::string> NativeUi::ChooseFile(Window* owner, const FileRequest& request) {
  char path[MAX_PATH * 4]{};
  // The buffer is 1040 zeroed bytes and at most 1039 are copied, so a longer name is cut and the
  // terminator stays.
  request.initialName.copy(path, sizeof path - 1);
  const std::string filter = FilterList(request.filter);
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = OwnerOf(owner);
  ofn.lpstrFilter = filter.c_str();
  ofn.lpstrFile = path;
  ofn.nMaxFile = sizeof path;
  ofn.lpstrTitle = request.title.empty() ? nullptr : request.title.c_str();
  ofn.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_EXPLORER |
              (request.save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST);
  const BOOL chosen = request.save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
  if (!chosen) return std::nullopt;
  return std::string(path);
}

void NativeUi::PrintSetup(Window* owner) {
  Impl& ui = *impl_;
  PRINTDLGA dialog = PrintRecord(ui, OwnerOf(owner), PD_PRINTSETUP);
  if (PrintDlgA(&dialog)) {
    // Kept for the next PrintRecord, so that the print dialog opens with the printer picked here.
    ui.printDevMode = dialog.hDevMode;
    ui.printDevNames = dialog.hDevNames;
  } else if (CommDlgExtendedError() == PDERR_NODEFAULTPRN) {
    MessageBoxA(dialog.hwndOwner, "No printers are installed.", nullptr, MB_OK | MB_ICONHAND);
  }
}

// Runs one job from the choice of printer to the end of its document. A step that fails clears ok,
// which ends the page loop and has the document aborted instead of closed.
// PD_USEDEVMODECOPIESANDCOLLATE leaves copies to the printer driver, so each page is rendered
// once.
PrintResult NativeUi::Print(Window* owner, const PrintRequest& job, bool showDialog) {
  Impl& ui = *impl_;
  PRINTDLGA dialog =
      PrintRecord(ui, OwnerOf(owner),
                  PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE |
                      (showDialog ? 0 : PD_RETURNDEFAULT));
  if (!showDialog) dialog.hDevMode = dialog.hDevNames = nullptr; // PD_RETURNDEFAULT wants none
  if (!PrintDlgA(&dialog)) {
    const DWORD error = CommDlgExtendedError();
    // A zero error code means that the user closed the dialog without printing.
    if (error == 0) return PrintResult::Cancelled;
    return error == PDERR_NODEFAULTPRN || error == PDERR_NODEVICES ? PrintResult::NoPrinter
                                                                   : PrintResult::Failed;
  }
  if (showDialog) {
    // After a dialog the handles live on in the Impl. Without one they were made for this call
    // alone, so they are freed and the user's last choice stays as it was.
    ui.printDevMode = dialog.hDevMode;
    ui.printDevNames = dialog.hDevNames;
  } else {
    if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
  }
  const HDC printer = dialog.hDC;
  if (!printer) return PrintResult::Failed;
  DOCINFOA document{};
  document.cbSize = sizeof document;
  document.lpszDocName = job.title.c_str();
  bool ok = StartDocA(printer, &document) > 0;
  // The page at the printer's own pixels: the framework's picture goes on it unscaled.
  const int width = GetDeviceCaps(printer, HORZRES);
  const int height = GetDeviceCaps(printer, VERTRES);
  for (int page = 1; ok && page <= job.pageCount; ++page) {
    ok = StartPage(printer) > 0;
    if (!ok) break;
    const Picture picture = job.renderPage(width, height, page);
    ShowPicture(printer, 0, 0, picture.width, picture.height, picture);
    ok = EndPage(printer) > 0;
  }
  if (ok) {
    ok = EndDoc(printer) > 0;
  } else {
    AbortDoc(printer);
  }
  DeleteDC(printer);
  return ok ? PrintResult::Printed : PrintResult::Failed;
}

// The preview: the first page at the default printer's size, scaled into a window of its own
// that stays until it is closed.
void NativeUi::PrintPreview(Window* owner, const PrintRequest& job) {
  Impl& ui = *impl_;
  int width = 2480, height = 3508; // A4 at 300 dpi when there is no printer to ask
  PRINTDLGA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
  if (PrintDlgA(&dialog) && dialog.hDC) {
    width = GetDeviceCaps(dialog.hDC, HORZRES);
    height = GetDeviceCaps(dialog.hDC, VERTRES);
    DeleteDC(dialog.hDC);
  }
  if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
  if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
  const Picture page = job.renderPage(width, height, 1);
  // The window repaints for as long as it is open, so it gets its own copy of the pixels. The
  // picture below points into that copy, and both outlive the message loop.
  std::vector<std::uint32_t> pixels(
      page.pixels, page.pixels + static_cast<std::size_t>(page.width) * page.height);
  const Picture kept{page.width, page.height, pixels.data()};

  static constexpr char kPreviewClass[] = "QuorvelPreview";
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
    // Null until SetWindowLongPtrA below has run; a paint before that falls through to
    // DefWindowProcA.
    const auto* shown = reinterpret_cast<const Picture*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (message == WM_PAINT && shown) {
      PAINTSTRUCT ps;
      const HDC dc = BeginPaint(hwnd, &ps);
      RECT client{};
      GetClientRect(hwnd, &client);
      FillRect(dc, &client, reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1));
      // The whole page, as large as the window lets it be.
      const double scale =
          std::min((client.right - 20.0) / shown->width, (client.bottom - 20.0) / shown->height);
      // A page of 2000 x 3000 in a client area of 520 x 620 gives min(500 / 2000, 600 / 3000) =
      // 0.2, so it is drawn 400 x 600 at (60, 10). The lower limit of 1 covers a client area
      // narrower or lower than the 20-pixel margin, where the scale turns negative.
      const int w = std::max(static_cast<int>(shown->width * scale), 1);
      const int h = std::max(static_cast<int>(shown->height * scale), 1);
      ShowPicture(dc, (client.right - w) / 2, (client.bottom - h) / 2, w, h, *shown);
      EndPaint(hwnd, &ps);
      return 0;
    }
    if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
      DestroyWindow(hwnd);
      return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
  };
  wc.hInstance = ui.instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = kPreviewClass;
  // On a second preview the class exists already and this call fails, which does no harm: the
  // first registration still serves.
  RegisterClassExA(&wc);
  const HWND top = OwnerOf(owner);
  const HWND preview = CreateWindowExA(0, kPreviewClass, (job.title + " - Print Preview").c_str(),
                                       WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT,
                                       CW_USEDEFAULT, 700, 900, top, nullptr, ui.instance, nullptr);
  if (!preview) return;
  SetWindowLongPtrA(preview, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&kept));
  // The window was created visible, so it may have been painted before it had its picture.
  InvalidateRect(preview, nullptr, TRUE);
  // A disabled owner takes no mouse or keyboard input, which makes the preview modal to it while
  // the loop below dispatches the whole thread's messages.
  if (top) EnableWindow(top, FALSE);
  MSG msg;
  while (IsWindow(preview)) {
    if (GetMessageA(&msg, nullptr, 0, 0) <= 0) {
      PostQuitMessage(0); // the application's loop hears of the end too
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  if (top) {
    EnableWindow(top, TRUE);
    SetActiveWindow(top);
  }
  // The window holds a pointer to a local picture, so it must not outlive this call.
  if (IsWindow(preview)) DestroyWindow(preview); // the application is ending
}

} // namespace platform::win32::native
