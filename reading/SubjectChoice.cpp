// The subject dialogs' one check.
#include "reading/SubjectChoice.h"

#include "platform/ui/MessageBox.h"

bool ConfirmSubjectChoice(int choice) {
  if (choice != NoChoice) return true;
  AfxMessageBox("You must pick one to continue!", MB_OK, 0);
  return false;
}
