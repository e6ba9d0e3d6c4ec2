// Document templates: the template string, and making a document with its frame and view.
#include "platform/ui/DocTemplate.h"

#include "platform/base/Resources.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageBox.h"

// Makes documents and frames from run-time classes and keeps a list of the documents it has made
// or been given. CreateNewDocument registers the new document; CreateNewFrame passes it, with the
// view class, through a CCreateContext to LoadFrame. The list and a document's m_pDocTemplate
// point at each other, so AddDocument and RemoveDocument change both sides together.
CDocTemplate::CDocTemplate(UINT nIDResource, const platform::RuntimeClass* pDocClass,
                           const platform::RuntimeClass* pFrameClass,
                           const platform::RuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass),
      m_pViewClass(pViewClass) {}

CDocTemplate::~CDocTemplate() {
  // A document that outlives the template would otherwise call RemoveDocument on a dead object
  // from its destructor.
  for (CDocument* document : documents_)
    document->m_pDocTemplate = nullptr;
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const {
  rString.Empty();
  const auto text = platform::AfxFindString(m_nIDResource);
  if (!text) return FALSE;
  std::string_view rest = *text;
  // With "Main\nDoc\nNew", index 1 skips one newline and gives "Doc"; index 3 runs out of newlines
  // and returns FALSE, rString being already empty.
  for (int field = 0; field < index; ++field) {
    const auto end = rest.find('\n');
    if (end == std::string_view::npos) return FALSE;
    rest.remove_prefix(end + 1);
  }
  rString = CString(rest.substr(0, rest.find('\n')));
  return TRUE;
}

void CDocTemplate::AddDocument(CDocument* document) {
  documents_.push_back(document);
  document->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* document) {
  std::erase(documents_, document);
  if (document->m_pDocTemplate == this) document->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::CreateNewDocument() {
  CDocument* document = m_pDocClass ? m_pDocClass->CreateAs<CDocument>() : nullptr;
  if (!document) return nullptr;
  // Without this mark DeletesItself stays false and the document would outlive its last view.
  document->madeByTemplate_ = true;
  AddDocument(document);
  return document;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* document, CFrameWnd* other) {
  CCreateContext context;
  context.m_pCurrentFrame = other;
  context.m_pCurrentDoc = document;
  context.m_pNewViewClass = m_pViewClass;
  context.m_pNewDocTemplate = this;
  CFrameWnd* frame = m_pFrameClass ? m_pFrameClass->CreateAs<CFrameWnd>() : nullptr;
  // The document stays registered when no frame comes of it, so disposing of it falls to the
  // caller.
  if (!frame) return nullptr;
  // A frame that fails to load has deleted itself with its window.
  if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
    return nullptr;
  return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* document, BOOL makeVisible) {
  frame->InitialUpdateFrame(document, makeVisible);
}

BOOL CDocTemplate::SaveAllModified() {
  // Walks a copy, since saving can run code that changes the list. The first refusal stops the
  // walk; documents saved before it stay saved.
  for (CDocument* document : std::vector(documents_)) {
    if (!document->SaveModified()) return FALSE;
  }
  return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL) {
  // Closing a document takes it off the list.
  while (!documents_.empty())
    documents_.back()->OnCloseDocument();
}
