// CDocTemplate: ties a resource set to the run-time classes of a document, its frame and its
// view, and makes the three together.
#pragma once

#include "platform/base/String.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/RuntimeClass.h"

#include <vector>

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
public:
  // The fields of the template string, separated by "\n", in this order.
  enum DocStringIndex {
    windowTitle,
    docName,
    fileNewName,
    filterName,
    filterExt,
    regFileTypeId,
    regFileTypeName,
  };

  CDocTemplate(UINT nIDResource, const platform::RuntimeClass* pDocClass,
               const platform::RuntimeClass* pFrameClass, const platform::RuntimeClass* pViewClass);
  ~CDocTemplate() override;
  CDocTemplate(const CDocTemplate&) = delete;
  CDocTemplate& operator=(const CDocTemplate&) = delete;

  // One field of the template string; FALSE and empty when there is no such field.
  BOOL GetDocString(CString& rString, DocStringIndex index) const;

  // A new document with its frame and view: untitled for a null path, else opened from it.
  // nullptr when any part fails (nothing is left behind).
  virtual CDocument* OpenDocumentFile(const char* pathName, BOOL makeVisible = TRUE) = 0;
  virtual void SetDefaultTitle(CDocument* document) = 0;

  virtual void AddDocument(CDocument* document);
  virtual void RemoveDocument(CDocument* document);
  const std::vector<CDocument*>& GetDocuments() const { return documents_; }

  virtual CDocument* CreateNewDocument();
  // A frame for `document`, with its view, not yet shown.
  virtual CFrameWnd* CreateNewFrame(CDocument* document, CFrameWnd* other);
  virtual void InitialUpdateFrame(CFrameWnd* frame, CDocument* document, BOOL makeVisible = TRUE);

  BOOL SaveAllModified();
  void CloseAllDocuments(BOOL endSession);

  UINT m_nIDResource;
  const platform::RuntimeClass* m_pDocClass;
  const platform::RuntimeClass* m_pFrameClass;
  const platform::RuntimeClass* m_pViewClass;

private:
  std::vector<CDocument*> documents_; // each deletes itself; removed when it closes
};
