// CDocument: the data behind one or more views; commands the active view leaves unhandled come
// here before they go on to the frames and the application.
#pragma once

#include "platform/base/String.h"
#include "platform/ui/CmdTarget.h"

#include <vector>

class CView;

class CDocument : public CCmdTarget {
public:
  CDocument() = default;
  ~CDocument() override;
  CDocument(const CDocument&) = delete;
  CDocument& operator=(const CDocument&) = delete;

  const CString& GetTitle() const { return m_strTitle; }
  virtual void SetTitle(const CString& title);
  const CString& GetPathName() const { return m_strPathName; }

  void AddView(CView* view);
  void RemoveView(CView* view);
  const std::vector<CView*>& GetViews() const { return views_; }
  // Calls OnUpdate of every view but `sender`.
  void UpdateAllViews(CView* sender, LPARAM hint = 0);

protected:
  CString m_strTitle;
  CString m_strPathName;

private:
  std::vector<CView*> views_;
};
