// The empty document: a new one leaves theDeck alone, so it shows the reading of the moment.
#include "app/QuorvelDoc.h"

#include "platform/ui/Archive.h"

CQuorvelDoc::CQuorvelDoc() = default;

CQuorvelDoc::~CQuorvelDoc() = default;

void CQuorvelDoc::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // Nothing to write.
  } else {
    // Nothing to read.
  }
}

BOOL CQuorvelDoc::OnNewDocument() {
  return CDocument::OnNewDocument();
}
