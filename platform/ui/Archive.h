// CArchive: the direction of a document's serialisation. Documents here keep no data, so an
// archive carries only whether it stores or loads, and for which document.
#pragma once

#include "platform/base/Types.h"

class CDocument;

class CArchive {
public:
  enum Mode : UINT { store = 0, load = 1 };

  explicit CArchive(Mode mode, CDocument* document = nullptr)
      : m_pDocument(document), mode_(mode) {}

  BOOL IsLoading() const { return mode_ == load; }
  BOOL IsStoring() const { return mode_ == store; }

  CDocument* m_pDocument;

private:
  Mode mode_;
};
