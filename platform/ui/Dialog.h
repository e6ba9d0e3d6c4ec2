// CDialog: a modal dialog built from a dialog template among the program's resources.
#pragma once

#include "platform/ui/Wnd.h"

#include <map>
#include <memory>
#include <vector>

class CDataExchange;

class CDialog : public CWnd {
public:
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  ~CDialog() override;

  // Creates the dialog and its controls, runs its modal loop with the owner disabled and
  // destroys it again. The value given to EndDialog, or -1 when there is no such template.
  virtual int DoModal();
  // Ends the modal loop (also from OnInitDialog, before the loop has started).
  void EndDialog(int result);
  // Moves the fields into the controls (FALSE) or back out of them (TRUE).
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  // TRUE gives the focus to the first control with WS_TABSTOP.
  virtual BOOL OnInitDialog();

  BOOL PreTranslateMessage(MSG* msg) override;

  // The innermost dialog running its modal loop, or nullptr.
  static CDialog* GetActiveModal();

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

  virtual void DoDataExchange(CDataExchange* pDX);
  virtual void OnOK();
  virtual void OnCancel();

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void PreCreatePeer(platform::WindowSpec& request) const override;
  std::optional<COLORREF> GetBackgroundColor() const override;

private:
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  // Its controls hear of the new density: the pictures come again at it.
  LRESULT OnDpiChanged(WPARAM wParam, LPARAM lParam);
  void OnClose();
  BOOL CreateDialogWindow(CWnd* owner);
  void CreateControls(const std::map<int, CWnd*>& bound);
  template <typename Control>
  void CreateControl(const platform::DialogControl& entry, const std::map<int, CWnd*>& bound);
  void PlaceWindow();
  void ClickDefaultButton();

  UINT templateId_;
  CWnd* parentWnd_;
  const platform::DialogTemplate* template_ = nullptr;
  int result_ = -1;
  bool ending_ = false;
  bool inLoop_ = false;
  CDialog* outerModal_ = nullptr;
  // The controls no field of the dialog is bound to; they live as long as the window.
  std::vector<std::unique_ptr<CWnd>> ownControls_;
};
