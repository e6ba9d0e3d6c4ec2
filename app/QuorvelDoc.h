// CQuorvelDoc: the document of a spread window. It holds nothing: the reading lives in theDeck,
// so it writes and reads nothing and is never modified.
#pragma once

#include "platform/ui/Document.h"

class CQuorvelDoc : public CDocument {
public:
  CQuorvelDoc();
  ~CQuorvelDoc() override;

  void Serialize(CArchive& ar) override;
  BOOL OnNewDocument() override;
};
