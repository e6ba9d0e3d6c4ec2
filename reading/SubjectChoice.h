// What the two subject dialogs share: the value for no choice and the check before OK.
#pragma once

inline constexpr int NoChoice = 4;

// True when a button was clicked; else tells the user to pick one, and the dialog stays open.
bool ConfirmSubjectChoice(int choice);
