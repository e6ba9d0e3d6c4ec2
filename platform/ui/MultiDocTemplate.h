// CMultiDocTemplate: a template for any number of documents, each in its own MDI child frame;
// untitled documents are numbered after the template's document name.
#pragma once

#include "platform/ui/DocTemplate.h"

class CMultiDocTemplate : public CDocTemplate {
public:
  using CDocTemplate::CDocTemplate;

  CDocument* OpenDocumentFile(const char* pathName, BOOL makeVisible = TRUE) override;
  // "Quorve1", "Quorve2", ...: the count goes on for the life of the template.
  void SetDefaultTitle(CDocument* document) override;

  UINT m_nUntitledCount = 0;
};
