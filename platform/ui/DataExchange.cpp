// Dialog data exchange: texts and control bindings.
#include "platform/ui/DataExchange.h"

#include "platform/ui/Dialog.h"

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
  if (pDX->m_pBindings) return;
  CWnd* control = pDX->m_pDlgWnd->GetDlgItem(id);
  if (!control) return;
  if (pDX->m_bSaveAndValidate) {
    value = control->GetWindowText();
  } else {
    control->SetWindowText(value);
  }
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
  // The binding takes effect when the dialog makes its controls; later passes find it done.
  if (pDX->m_pBindings) (*pDX->m_pBindings)[id] = &control;
}
