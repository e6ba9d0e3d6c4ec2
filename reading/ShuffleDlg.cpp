// CShuffleDlg: a tick every 200 ms steps the bar; it cycles until the box closes.
#include "reading/ShuffleDlg.h"

#include "platform/ui/DataExchange.h"
#include "res/resource.h"

namespace {
constexpr UINT_PTR shuffleTimer = 1;
constexpr UINT tickMs = 200;
} // namespace

CShuffleDlg::CShuffleDlg(CWnd* parent) : CDialog(IDD_SHUFFLE, parent) {}

CShuffleDlg::~CShuffleDlg() = default;

const platform::MessageMap* CShuffleDlg::GetThisMessageMap() {
  static constexpr platform::MessageEntry entries[] = {ON_WM_TIMER<&CShuffleDlg::OnTimer>()};
  static const platform::MessageMap map{CDialog::GetThisMessageMap(), entries};
  return &map;
}

void CShuffleDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PROGRESS, progress);
}

BOOL CShuffleDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Never killed: the timer ends with the dialog's window.
  SetTimer(shuffleTimer, tickMs, nullptr);
  return TRUE;
}

void CShuffleDlg::OnTimer(UINT_PTR) {
  progress.StepIt();
  Default();
}
