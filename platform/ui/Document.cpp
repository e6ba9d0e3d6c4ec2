// A document's life: new, open, save, close; its title, its views and its frames.
#include "platform/ui/Document.h"

#include "platform/base/RegularFile.h"
#include "platform/base/Utf8Path.h"

#include "platform/ui/Archive.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/RecentFileList.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace {

// "Cannot open <file>." and, when there is one, the reason on a line of its own.
std::string FileMessage(const char* what, const char* path, const std::string& reason) {
  std::string text = std::string(what) + " " + path + ".";
  if (!reason.empty()) text += "\n" + reason;
  return text;
}

} // namespace

// Commands other than Save and Save As are looked up further in the map of CCmdTarget.
const platform::MessageMap* CDocument::GetThisMessageMap() {
  static constexpr std::array kEntries = {
      ON_COMMAND<&CDocument::OnFileSave>(ID_FILE_SAVE),
      ON_COMMAND<&CDocument::OnFileSaveAs>(ID_FILE_SAVE_AS),
  };
  static const platform::MessageMap map{CCmdTarget::GetThisMessageMap(), kEntries};
  return &map;
}

// Cuts the links from both sides, so that neither a remaining view nor the template keeps a
// pointer to the dead document.
CDocument::~CDocument() {
  for (CView* view : views_)
    view->m_pDocument = nullptr;
  if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(const CString& title) {
  m_strTitle = title;
  UpdateFrameCounts();
}

void CDocument::SetPathName(const CString& path, BOOL addToMRU) {
  // The full path is stored first because the title is cut from it: "/work/notes.txt" gives the
  // title "notes.txt".
  m_strPathName = AfxFullPath(path);
  SetTitle(CString(platform::Utf8OfPath(platform::PathOfUtf8(m_strPathName.str()).filename())));
  if (addToMRU) {
    if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(m_strPathName.GetString());
  }
}

void CDocument::UpdateFrameCounts() {
  for (CView* view : views_) {
    if (CFrameWnd* frame = AfxGetParentFrame(view)) frame->OnUpdateFrameTitle(TRUE);
  }
}

void CDocument::AddView(CView* view) {
  // A view is listed once however often it is added, so UpdateAllViews calls it once.
  if (std::ranges::find(views_, view) != views_.end()) return;
  views_.push_back(view);
  view->m_pDocument = this;
}

// May delete the document when the last view leaves, so a caller must not touch the document
// afterwards.
void CDocument::RemoveView(CView* view) {
  std::erase(views_, view);
  if (view->m_pDocument == this) view->m_pDocument = nullptr;
  // The document goes with its last window.
  if (views_.empty() && DeletesItself() && !closing_) OnCloseDocument();
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint) {
  // Walks the live list: an OnUpdate handler must not add or remove views of this document.
  for (CView* view : views_) {
    if (view != sender) view->OnUpdate(sender, hint, nullptr);
  }
}

// Reuses the same object. With the path emptied, the next DoFileSave asks for a name; the title is
// left as it was.
BOOL CDocument::OnNewDocument() {
  DeleteContents();
  m_strPathName.Empty();
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* pathName) {
  const auto opened = platform::OpenRegularFile(pathName, platform::FileAccess::Read);
  // The file is tried before anything is discarded, so a failed open leaves the present contents
  // as they were.
  if (!opened.file) {
    AfxMessageBox(FileMessage("Cannot open", pathName, opened.reason), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  // Serialize then loads into an empty document instead of adding to the old contents.
  DeleteContents();
  CArchive ar(CArchive::load, this);
  Serialize(ar);
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnSaveDocument(const char* pathName) {
  // Appending nothing: an existing file keeps every byte, a new name becomes an empty file, and
  // a file that can't be written is found out all the same.
  const auto opened = platform::OpenRegularFile(pathName, platform::FileAccess::Append);
  if (!opened.file) {
    AfxMessageBox(FileMessage("Cannot save", pathName, opened.reason), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  CArchive ar(CArchive::store, this);
  Serialize(ar);
  // Reached only once the file could be opened; after a failure the document still counts as
  // modified.
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDocument::Serialize(CArchive&) {}

void CDocument::OnCloseDocument() {
  // Views leaving must not close the document a second time while it closes their frames.
  closing_ = true;
  // The frames are gathered before the first one is destroyed, because destroying them makes views
  // leave views_. A frame holding two views of the document is listed once.
  std::vector<CFrameWnd*> frames;
  for (CView* view : views_) {
    CFrameWnd* frame = AfxGetParentFrame(view);
    if (frame && std::ranges::find(frames, frame) == frames.end()) frames.push_back(frame);
  }
  for (CFrameWnd* frame : frames) {
    if (CWnd::FromHandle(frame->m_hWnd) == frame) frame->DestroyWindow();
  }
  // The contents go after the frames, so views still have their data while their windows close.
  DeleteContents();
  if (DeletesItself()) {
    // The destructor also takes the document off its template's list. No member may be used after
    // this.
    delete this;
  } else {
    // A document that stays alive can be given views and closed again, so the guard is lifted.
    closing_ = false;
  }
}

BOOL CDocument::SaveModified() {
  if (!IsModified()) return TRUE;
  CString name = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
  switch (AfxMessageBox("Save changes to " + name.str() + "?", MB_YESNOCANCEL)) {
  case IDCANCEL:
    return FALSE;
  case IDYES:
    // If the save fails or its file dialog is cancelled, this is FALSE as well, and the caller
    // must not close the document.
    return DoFileSave();
  default:
    return TRUE;
  }
}

BOOL CDocument::CanCloseFrame(CFrameWnd* frame) {
  // Another frame still shows the document: nothing is lost by closing this one.
  for (CView* view : views_) {
    if (CFrameWnd* other = AfxGetParentFrame(view); other && other != frame) return TRUE;
  }
  return SaveModified();
}

BOOL CDocument::DoSave(const char* pathName, BOOL replace) {
  // A null name and an empty one are treated alike: both lead to the file dialog.
  std::string name = pathName ? pathName : "";
  if (name.empty()) {
    platform::FileDialogSpec request;
    request.save = true;
    request.title = "Save As";
    request.filter = "All Files (*.*)";
    request.initialName = m_strTitle.str();
    CWnd* owner = AfxGetMainWnd();
    auto chosen = platform::AfxGetHost().ChooseFile(owner ? owner->m_hWnd : HWND{}, request);
    if (!chosen || chosen->empty()) return FALSE;
    name = std::move(*chosen);
  }
  if (!OnSaveDocument(name.c_str())) return FALSE;
  // Done after the save has succeeded, so a failed one keeps the old path and title. With
  // `replace` FALSE the file is written under the other name and the document keeps its own.
  if (replace) SetPathName(CString(name));
  return TRUE;
}

BOOL CDocument::DoFileSave() {
  // A document without a path passes null, which turns Save into Save As.
  return DoSave(m_strPathName.IsEmpty() ? nullptr : m_strPathName.GetString());
}

void CDocument::OnFileSave() {
  DoFileSave();
}

void CDocument::OnFileSaveAs() {
  // The null name forces the dialog, and the default `replace` makes the chosen name the
  // document's own.
  DoSave(nullptr);
}
