// CInterpretDlg: the two texts go into the box and, on OK, back out unchanged.
#include "reading/InterpretDlg.h"

#include "platform/ui/DataExchange.h"
#include "res/resource.h"

CInterpretDlg::CInterpretDlg(CWnd* parent) : CDialog(IDD_INTERPRET, parent) {}

CInterpretDlg::~CInterpretDlg() = default;

void CInterpretDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_POSITION_MEANING, positionMeaning);
  DDX_Text(pDX, IDC_CARD_MEANING, cardMeaning);
}
