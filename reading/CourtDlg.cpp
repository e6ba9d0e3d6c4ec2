// CCourtDlg: one radio button per court rank; the codes run opposite to the buttons' order.
#include "reading/CourtDlg.h"

#include "deck/Catalogue.h"
#include "res/resource.h"

CCourtDlg::CCourtDlg(CWnd* parent) : CSubjectDlg(IDD_COURT, parent) {}

CCourtDlg::~CCourtDlg() = default;

const platform::MessageMap* CCourtDlg::GetThisMessageMap() {
  static constexpr platform::MessageEntry entries[] = {
      ON_BN_CLICKED<&CCourtDlg::OnChoose<catalogue::Page>>(IDC_PAGE),
      ON_BN_CLICKED<&CCourtDlg::OnChoose<catalogue::Knight>>(IDC_KNIGHT),
      ON_BN_CLICKED<&CCourtDlg::OnChoose<catalogue::Queen>>(IDC_QUEEN),
      ON_BN_CLICKED<&CCourtDlg::OnChoose<catalogue::King>>(IDC_KING),
  };
  static const platform::MessageMap map{CSubjectDlg::GetThisMessageMap(), entries};
  return &map;
}
