// The bare wxWidgets program Quorvel is measured against: an MDI frame with a tool bar and a
// status bar whose children each show a 2000 x 2000 scrolled canvas blitting twelve ready-made
// bitmaps. Ctrl+N opens one more child; the tool bar's first button opens a dialog of the shape of
// Quorvel's largest. Usage: bare_mdi PICTURE_FOLDER
#include <wx/artprov.h>
#include <wx/display.h>
#include <wx/wx.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The spread's blocks: the picture file and the top-left corner in the scrolled area.
struct Block {
  const char* file;
  int x, y;
};
constexpr std::array<Block, 12> kBlocks = {{
    {"160.bmp", 1000, 1000},
    {"195.bmp", 1010, 1010},
    {"249.bmp", 960, 1040},
    {"185.bmp", 1000, 770},
    {"229.bmp", 1000, 1230},
    {"205.bmp", 1200, 1000},
    {"171.bmp", 800, 1000},
    {"216.bmp", 1450, 1315},
    {"222.bmp", 1450, 1105},
    {"167.bmp", 1450, 895},
    {"210.bmp", 1450, 685},
    {"195.bmp", 1010, 1010},
}};

class Canvas : public wxScrolledCanvas {
public:
  Canvas(wxWindow* parent, const std::vector<wxBitmap>& pictures)
      : wxScrolledCanvas(parent, wxID_ANY), pictures_(pictures) {
    SetBackgroundColour(*wxWHITE);
    SetScrollbars(1, 1, 2000, 2000, 750, 900);
  }
  void OnDraw(wxDC& dc) override {
    for (std::size_t i = 0; i < kBlocks.size(); ++i)
      dc.DrawBitmap(pictures_[i], kBlocks[i].x, kBlocks[i].y, false);
  }

private:
  const std::vector<wxBitmap>& pictures_;
};

// Four pictures, four radio buttons (none checked), four wrapped texts and OK, placed in the dialog
// units of an 8-point font, the pictures read from their files each time as Quorvel reads its own.
void ShowChoices(wxWindow* parent, const wxString& folder) {
  wxDialog dialog(parent, wxID_ANY, "Choices");
  dialog.SetFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS));
  const auto at = [&](int x, int y) { return dialog.ConvertDialogToPixels(wxPoint(x, y)); };
  const auto extent = [&](int x, int y) { return dialog.ConvertDialogToPixels(wxSize(x, y)); };
  dialog.SetClientSize(extent(374, 143));
  (new wxButton(&dialog, wxID_OK, "OK", at(317, 7), extent(50, 14)))->SetDefault();
  constexpr std::array<int, 4> rows = {26, 63, 87, 113};
  constexpr std::array<const char*, 4> choices = {"cups", "wands", "pentacles", "swords"};
  // GTK checks one button of a group: a hidden one holds it, so that none shows checked.
  auto* none =
      new wxRadioButton(&dialog, wxID_ANY, wxString(), at(134, rows[0]), wxSize(1, 1), wxRB_GROUP);
  none->Hide();
  none->SetValue(true);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const wxSize size = extent(49, 10);
    auto* radio = new wxRadioButton(&dialog, wxID_ANY, choices[i], at(134, rows[i]), size);
    // No shorter than GTK's minimum, which it would warn of at every layout.
    radio->SetSize(wxSize(size.x, std::max(size.y, radio->GetBestSize().y)));
  }
  struct Picture {
    const char* file;
    int x, y, cx, cy;
  };
  constexpr std::array<Picture, 4> pictures = {{{"143.bmp", 42, 84, 23, 22},
                                                {"144.bmp", 13, 110, 107, 20},
                                                {"142.bmp", 41, 15, 25, 43},
                                                {"145.bmp", 7, 62, 117, 15}}};
  for (const Picture& p : pictures)
    new wxStaticBitmap(&dialog, wxID_ANY, wxBitmap(folder + "/" + p.file, wxBITMAP_TYPE_BMP),
                       at(p.x, p.y), extent(p.cx, p.cy));
  struct Text {
    const char* text;
    int x, y, cx, cy;
  };
  constexpr std::array<Text, 4> texts = {{
      {"Represents a person with a fair complexion and light brown hair.", 199, 26, 108, 21},
      {"Represents a person with blue eyes and yellow or red hair.", 199, 61, 129, 19},
      {"Represents a very dark person.", 199, 87, 129, 14},
      {"Represents persons with dark brown hair and grey, hazel, or blue eyes.", 199, 109, 129, 22},
  }};
  for (const Text& t : texts) {
    const wxSize size = extent(t.cx, t.cy);
    (new wxStaticText(&dialog, wxID_ANY, t.text, at(t.x, t.y), size, wxST_NO_AUTORESIZE))
        ->Wrap(size.x);
  }
  dialog.CentreOnParent();
  dialog.ShowModal();
}

class Frame : public wxMDIParentFrame {
public:
  explicit Frame(const wxString& folder)
      : wxMDIParentFrame(nullptr, wxID_ANY, "Bare", wxDefaultPosition, wxDefaultSize) {
    for (const Block& block : kBlocks)
      pictures_.emplace_back(folder + "/" + block.file, wxBITMAP_TYPE_BMP);
    auto* file = new wxMenu;
    file->Append(wxID_NEW, "&New\tCtrl+N");
    file->Append(wxID_EXIT, "E&xit");
    auto* bar = new wxMenuBar;
    bar->Append(file, "&File");
    SetMenuBar(bar);
    wxToolBar* tools = CreateToolBar();
    tools->AddTool(wxID_PROPERTIES, "Choices",
                   wxArtProvider::GetBitmap(wxART_QUESTION, wxART_TOOLBAR));
    tools->AddTool(wxID_NEW, "New", wxArtProvider::GetBitmap(wxART_NEW, wxART_TOOLBAR));
    tools->AddTool(wxID_ABOUT, "About", wxArtProvider::GetBitmap(wxART_HELP, wxART_TOOLBAR));
    tools->Realize();
    CreateStatusBar(4);
    SetStatusText("Ready");
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { NewChild(); }, wxID_NEW);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, wxID_EXIT);
    Bind(
        wxEVT_MENU, [this, folder](wxCommandEvent&) { ShowChoices(this, folder); },
        wxID_PROPERTIES);
    SetSize(wxDisplay(0u).GetClientArea());
    NewChild();
  }

  void NewChild() {
    auto* child = new wxMDIChildFrame(this, wxID_ANY, wxString::Format("Bare%d", ++children_));
    new Canvas(child, pictures_);
    child->Show();
  }

private:
  std::vector<wxBitmap> pictures_;
  int children_ = 0;
};

} // namespace

class App : public wxApp {
public:
  bool OnInit() override {
    if (argc < 2) return false;
    auto* frame = new Frame(argv[1]);
    frame->Show();
    frame->Raise(); // the keyboard, with no window manager to give it
    return true;
  }
};

wxIMPLEMENT_APP_NO_MAIN(App);

int main(int argc, char** argv) {
  return wxEntry(argc, argv);
}
