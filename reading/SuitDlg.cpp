// CSuitDlg: one radio button per suit.
#include "reading/SuitDlg.h"

#include "deck/Catalogue.h"
#include "res/resource.h"

// Turns clicks on the four radio buttons of dialog IDD_SUIT into the choice kept by CSubjectDlg:
// each map entry stores its suit's catalogue code, and the base class's map is chained behind
// these entries.
CSuitDlg::CSuitDlg(CWnd* parent) : CSubjectDlg(IDD_SUIT, parent) {}

CSuitDlg::~CSuitDlg() = default;

const platform::MessageMap* CSuitDlg::GetThisMessageMap() {
  static constexpr platform::MessageEntry entries[] = {
      ON_BN_CLICKED<&CSuitDlg::OnChoose<catalogue::Cups>>(IDC_CUPS),
      ON_BN_CLICKED<&CSuitDlg::OnChoose<catalogue::Wands>>(IDC_WANDS),
      ON_BN_CLICKED<&CSuitDlg::OnChoose<catalogue::Pentacles>>(IDC_PENTACLES),
      ON_BN_CLICKED<&CSuitDlg::OnChoose<catalogue::Swords>>(IDC_SWORDS),
  };
  static const platform::MessageMap map{CSubjectDlg::GetThisMessageMap(), entries};
  return &map;
}
