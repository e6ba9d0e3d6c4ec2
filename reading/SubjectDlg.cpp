// CSubjectDlg: the subject dialogs' one check.
#include "reading/SubjectDlg.h"

#include "platform/ui/MessageBox.h"

// Puts the choice back to NoChoice each time the dialog opens, and lets OK close it only after a
// radio button's handler has stored a code.
CSubjectDlg::CSubjectDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

CSubjectDlg::~CSubjectDlg() = default;

BOOL CSubjectDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  choice = NoChoice;
  return TRUE;
}

void CSubjectDlg::OnOK() {
  if (choice == NoChoice) {
    AfxMessageBox("You must pick one to continue!", MB_OK, 0);
    return;
  }
  CDialog::OnOK();
}
