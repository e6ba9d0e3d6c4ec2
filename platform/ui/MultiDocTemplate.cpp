// A multiple-document template: one new child frame and view per document.
#include "platform/ui/MultiDocTemplate.h"

#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageBox.h"

#include <string>

CDocument* CMultiDocTemplate::OpenDocumentFile(const char* pathName, BOOL makeVisible) {
  CDocument* document = CreateNewDocument();
  if (!document) {
    AfxMessageBox("Failed to create an empty document.", MB_OK | MB_ICONEXCLAMATION);
    return nullptr;
  }
  // A document without a frame has no view to close it: it goes now.
  const BOOL autoDelete = document->m_bAutoDelete;
  document->m_bAutoDelete = FALSE;
  CFrameWnd* frame = CreateNewFrame(document, nullptr);
  document->m_bAutoDelete = autoDelete;
  if (!frame) {
    delete document;
    return nullptr;
  }
  if (!pathName) {
    SetDefaultTitle(document);
    if (!document->OnNewDocument()) {
      frame->DestroyWindow(); // and the document with its view
      return nullptr;
    }
    // The number is taken only by a document that came to be.
    ++m_nUntitledCount;
  } else {
    if (!document->OnOpenDocument(pathName)) {
      frame->DestroyWindow();
      return nullptr;
    }
    document->SetPathName(pathName);
  }
  InitialUpdateFrame(frame, document, makeVisible);
  return document;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* document) {
  CString name;
  if (!GetDocString(name, docName) || name.IsEmpty()) name = "Untitled";
  document->SetTitle(name + CString(std::to_string(m_nUntitledCount + 1)));
}
