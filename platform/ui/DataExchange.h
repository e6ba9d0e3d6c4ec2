// Dialog data exchange: moving a dialog's fields into its controls and back.
#pragma once

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <map>

class CDialog;
class CWnd;

class CDataExchange {
public:
  CDataExchange(CDialog* dlgWnd, BOOL saveAndValidate)
      : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlgWnd) {}

  BOOL m_bSaveAndValidate; // TRUE: controls to fields
  CDialog* m_pDlgWnd;

  // Set for the pass the dialog runs before its controls exist: DDX_Control then only names
  // the object each control is to be made on, and nothing else is exchanged.
  std::map<int, CWnd*>* m_pBindings = nullptr;
};

// The text of control `id` and `value`.
void DDX_Text(CDataExchange* pDX, int id, CString& value);
// Makes `control` the object of control `id` (a CButton, CStatic or CProgressCtrl matching
// the template's entry). Its window goes with the dialog's, which leaves the object detached.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
