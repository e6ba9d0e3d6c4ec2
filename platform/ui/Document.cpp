// A document's title and its list of views.
#include "platform/ui/Document.h"

#include "platform/ui/View.h"

#include <algorithm>

CDocument::~CDocument() {
  for (CView* view : views_)
    view->m_pDocument = nullptr;
}

void CDocument::SetTitle(const CString& title) {
  m_strTitle = title;
}

void CDocument::AddView(CView* view) {
  views_.push_back(view);
  view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view) {
  std::erase(views_, view);
  if (view->m_pDocument == this) view->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint) {
  for (CView* view : views_) {
    if (view != sender) view->OnUpdate(sender, hint, nullptr);
  }
}
