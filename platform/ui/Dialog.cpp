// CDialog: creation from the template, the modal run, placement, keys and the standard commands.
#include "platform/ui/Dialog.h"

#include "platform/base/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/Static.h"
#include "platform/ui/WinThread.h"

#include <algorithm>

namespace {

// The innermost running modal dialog; each run links the one it interrupts.
CDialog* activeModal = nullptr;

WPARAM ClickParam(int id) {
  return (static_cast<WPARAM>(BN_CLICKED) << 16) | (static_cast<WPARAM>(id) & 0xFFFF);
}

} // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : templateId_(templateId), parentWnd_(parent) {}

CDialog::~CDialog() {
  // While the dialog's own parts exist, since its handlers may run as the window goes.
  if (m_hWnd) DestroyWindow();
}

const platform::MessageMap* CDialog::GetThisMessageMap() {
  static constexpr platform::MessageEntry entries[] = {
      ON_MESSAGE<&CDialog::HandleInitDialog>(WM_INITDIALOG),
      ON_MESSAGE<&CDialog::OnDpiChanged>(WM_DPICHANGED),
      ON_WM_CLOSE<&CDialog::OnClose>(),
      ON_COMMAND<&CDialog::OnOK>(IDOK),
      ON_COMMAND<&CDialog::OnCancel>(IDCANCEL),
  };
  static const platform::MessageMap map{CWnd::GetThisMessageMap(), entries};
  return &map;
}

LRESULT CDialog::OnDpiChanged(WPARAM wParam, LPARAM lParam) {
  for (CWnd* control : GetChildren())
    control->SendMessage(WM_DPICHANGED, wParam, lParam);
  Invalidate();
  return 0;
}

CDialog* CDialog::GetActiveModal() {
  return activeModal;
}

int CDialog::DoModal() {
  template_ = platform::AfxFindDialog(static_cast<int>(templateId_));
  if (!template_) return -1;

  CWnd* owner = parentWnd_ ? parentWnd_ : AfxGetMainWnd();
  if (owner && !owner->m_hWnd) owner = nullptr;
  // Only an owner this run disabled is enabled again afterwards.
  const bool disabledOwner = owner && owner->IsWindowEnabled();
  if (disabledOwner) owner->EnableWindow(FALSE);

  result_ = -1;
  ending_ = false;
  outerModal_ = activeModal;
  activeModal = this;
  if (CreateDialogWindow(owner)) {
    if (!ending_) {
      PlaceWindow();
      ShowWindow(SW_SHOW);
      inLoop_ = true;
      platform::AfxGetHost().RunModalLoop(m_hWnd);
      inLoop_ = false;
    }
    // Hidden before the owner comes back, so the owner is what becomes active.
    if (m_hWnd) ShowWindow(SW_HIDE);
  }
  activeModal = outerModal_;
  if (disabledOwner && owner->m_hWnd) owner->EnableWindow(TRUE);
  // The keyboard goes back to the owner, which had it before.
  if (owner && owner->m_hWnd && owner->IsWindowVisible() && owner->IsWindowEnabled())
    owner->SetFocus();
  if (m_hWnd) DestroyWindow();
  ownControls_.clear();
  return result_;
}

BOOL CDialog::CreateDialogWindow(CWnd* owner) {
  // Fields bound to controls are found first, so that each control is made on its field.
  std::map<int, CWnd*> bound;
  CDataExchange binding(this, FALSE);
  binding.m_pBindings = &bound;
  DoDataExchange(&binding);

  const DWORD style = template_->style & ~WS_VISIBLE;
  if (!CreateEx(0, "#32770", template_->caption, style, template_->x, template_->y, template_->cx,
                template_->cy, owner ? owner->m_hWnd : HWND{}, 0))
    return FALSE;
  CreateControls(bound);

  if (SendMessage(WM_INITDIALOG) && m_hWnd) {
    for (CWnd* control : GetChildren()) {
      if (control->GetStyle() & WS_TABSTOP) {
        control->SetFocus();
        break;
      }
    }
  }
  return m_hWnd ? TRUE : FALSE;
}

template <typename Control>
void CDialog::CreateControl(const platform::DialogControl& entry,
                            const std::map<int, CWnd*>& bound) {
  Control* control = nullptr;
  if (const auto it = bound.find(entry.id); it != bound.end()) {
    control = dynamic_cast<Control*>(it->second);
    if (control && control->m_hWnd) control = nullptr; // already a window elsewhere
  }
  if (!control) {
    auto own = std::make_unique<Control>();
    control = own.get();
    ownControls_.push_back(std::move(own));
  }
  control->UseTemplateEntry(entry);
  control->CreateEx(0, "", entry.text, entry.style | WS_CHILD | WS_VISIBLE, entry.x, entry.y,
                    entry.cx, entry.cy, m_hWnd, static_cast<UINT>(entry.id));
}

void CDialog::CreateControls(const std::map<int, CWnd*>& bound) {
  for (const auto& entry : template_->controls) {
    switch (entry.controlClass) {
    case platform::ControlClass::Button:
      CreateControl<CButton>(entry, bound);
      break;
    case platform::ControlClass::Static:
      CreateControl<CStatic>(entry, bound);
      break;
    case platform::ControlClass::Progress:
      CreateControl<CProgressCtrl>(entry, bound);
      break;
    }
  }
}

void CDialog::PlaceWindow() {
  auto& host = platform::AfxGetHost();
  CRect rect;
  GetWindowRect(&rect);
  const CSize size = rect.Size();
  if (template_->style & DS_ABSALIGN) {
    // The template's position is in screen coordinates, in the dialog's own units.
    CRect client;
    GetClientRect(&client);
    const int x = template_->cx ? template_->x * client.Width() / template_->cx : 0;
    const int y = template_->cy ? template_->y * client.Height() / template_->cy : 0;
    MoveWindow(CRect(CPoint(x, y), size));
  } else if (template_->style & DS_CENTERMOUSE) {
    const CPoint cursor = host.GetCursorPos();
    const CRect area = host.GetWorkArea();
    // Kept inside the work area; a dialog larger than it keeps its top-left corner in it.
    const int x = std::max(area.left, std::min(cursor.x - size.cx / 2, area.right - size.cx));
    const int y = std::max(area.top, std::min(cursor.y - size.cy / 2, area.bottom - size.cy));
    MoveWindow(CRect(CPoint(x, y), size));
  } else {
    CenterWindow();
  }
}

void CDialog::EndDialog(int result) {
  result_ = result;
  if (ending_) return;
  ending_ = true;
  if (m_hWnd && inLoop_) platform::AfxGetHost().EndModalLoop(m_hWnd);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
  return OnInitDialog();
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() {
  EndDialog(IDCANCEL);
}

void CDialog::OnClose() {
  // The close box counts as Cancel, through the command so an override of OnCancel runs.
  SendMessage(WM_COMMAND, IDCANCEL, 0);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT code = static_cast<UINT>((wParam >> 16) & 0xFFFF);
  if (code == BN_CLICKED && lParam != 0) {
    // The button acts on its own click (auto radio) before the dialog hears of it.
    CWnd* sender = FromHandle(HWND{static_cast<std::uint32_t>(lParam)});
    if (auto* button = dynamic_cast<CButton*>(sender); button && button->GetParent() == this)
      button->OnClicked();
  }
  return CWnd::OnCommand(wParam, lParam);
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  if (msg->message != WM_KEYDOWN) return CWnd::PreTranslateMessage(msg);
  if (msg->wParam == VK_RETURN) {
    ClickDefaultButton();
    return TRUE;
  }
  if (msg->wParam == VK_ESCAPE) {
    SendMessage(WM_COMMAND, IDCANCEL, 0);
    return TRUE;
  }
  return CWnd::PreTranslateMessage(msg);
}

void CDialog::ClickDefaultButton() {
  CWnd* target = nullptr;
  for (CWnd* control : GetChildren()) {
    auto* button = dynamic_cast<CButton*>(control);
    if (button && button->GetButtonStyle() == BS_DEFPUSHBUTTON) {
      target = button;
      break;
    }
  }
  if (!target) target = GetDlgItem(IDOK);
  if (target && !target->IsWindowEnabled()) return;
  const int id = target ? target->GetDlgCtrlID() : IDOK;
  const LPARAM from = target ? static_cast<LPARAM>(target->m_hWnd.id) : 0;
  SendMessage(WM_COMMAND, ClickParam(id), from);
}

void CDialog::PreCreatePeer(platform::WindowSpec& request) const {
  request.kind = platform::WindowKind::Dialog;
  request.dialog = template_;
}

std::optional<COLORREF> CDialog::GetBackgroundColor() const {
  return RGB(192, 192, 192);
}
