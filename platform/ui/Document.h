// CDocument: the data behind one or more views; commands the active view leaves unhandled come
// here before they go on to the frames and the application. A document made by a template lives
// on the heap and closes itself when its last view goes.
#pragma once

#include "platform/base/String.h"
#include "platform/ui/CmdTarget.h"

#include <vector>

class CArchive;
class CDocTemplate;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
public:
  CDocument() = default;
  ~CDocument() override;
  CDocument(const CDocument&) = delete;
  CDocument& operator=(const CDocument&) = delete;

  const CString& GetTitle() const { return m_strTitle; }
  // Also retitles the frames that show this document.
  virtual void SetTitle(const CString& title);
  const CString& GetPathName() const { return m_strPathName; }
  // Takes the full path, titles the document with the file's name and puts it first in the
  // application's recent-file list.
  virtual void SetPathName(const CString& path, BOOL addToMRU = TRUE);
  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

  virtual BOOL IsModified() const { return m_bModified; }
  virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

  void AddView(CView* view);
  void RemoveView(CView* view);
  const std::vector<CView*>& GetViews() const { return views_; }
  // Calls OnUpdate of every view but `sender`.
  void UpdateAllViews(CView* sender, LPARAM hint = 0);

  // The life of a document.
  virtual BOOL OnNewDocument();
  // The file must exist and open for reading; nothing of it is read but what Serialize reads.
  virtual BOOL OnOpenDocument(const char* pathName);
  // Never truncates or rewrites an existing file; a new name becomes an empty file.
  virtual BOOL OnSaveDocument(const char* pathName);
  // Destroys the frames of all views, then the document itself.
  virtual void OnCloseDocument();
  virtual void DeleteContents() {}
  virtual void Serialize(CArchive& ar);

  // Asks whether to save a modified document; FALSE when the user cancels.
  virtual BOOL SaveModified();
  virtual BOOL CanCloseFrame(CFrameWnd* frame);
  // Saves to `pathName`, or to a name the user chooses when it is empty; `replace` makes the
  // saved name the document's own.
  virtual BOOL DoSave(const char* pathName, BOOL replace = TRUE);
  virtual BOOL DoFileSave();

  // A document made by its template closes (and deletes) itself when the last view goes; one
  // made otherwise (on the stack) never deletes itself.
  BOOL m_bAutoDelete = TRUE;
  bool DeletesItself() const { return m_bAutoDelete && madeByTemplate_; }
  CDocTemplate* m_pDocTemplate = nullptr;

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

  void OnFileSave();
  void OnFileSaveAs();
  // Tells every frame of this document to retitle itself.
  void UpdateFrameCounts();

  CString m_strTitle;
  CString m_strPathName;
  BOOL m_bModified = FALSE;

private:
  friend class CDocTemplate;

  std::vector<CView*> views_;
  bool closing_ = false;
  bool madeByTemplate_ = false;
};
