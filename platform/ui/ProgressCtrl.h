// CProgressCtrl: a progress bar; the framework keeps range, step and position.
#pragma once

#include "platform/ui/DialogControl.h"

class CProgressCtrl : public CDialogControl {
public:
  CProgressCtrl() = default;

  // The position is kept inside the range.
  void SetRange(short lower, short upper) { SetRange32(lower, upper); }
  void SetRange32(int lower, int upper);
  void GetRange(int& lower, int& upper) const;
  int SetPos(int pos); // the previous position
  int GetPos() const { return bar_.pos; }
  int SetStep(int step); // the previous step
  // Advances by the step; past the upper bound the bar starts over at the lower one (and a
  // negative step past the lower bound at the upper one). The previous position.
  int StepIt();

protected:
  void OnCreateControl() override;

private:
  void Publish() const;

  // A new control's defaults.
  struct Bar {
    int lower = 0;
    int upper = 100;
    int step = 10;
    int pos = 0;
  };
  Bar bar_;
};
