// The bare wxWidgets program Quorvel is measured against: an MDI frame with a tool bar and a
// status bar whose children each show a 2000 x 2000 scrolled canvas blitting twelve ready-made
// bitmaps. Ctrl+N opens one more child. Usage: bare_mdi PICTURE_FOLDER
#include <wx/artprov.h>
#include <wx/display.h>
#include <wx/wx.h>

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
    tools->AddTool(wxID_NEW, "New", wxArtProvider::GetBitmap(wxART_NEW, wxART_TOOLBAR));
    tools->AddTool(wxID_ABOUT, "About", wxArtProvider::GetBitmap(wxART_HELP, wxART_TOOLBAR));
    tools->Realize();
    CreateStatusBar(4);
    SetStatusText("Ready");
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { NewChild(); }, wxID_NEW);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, wxID_EXIT);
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
