// The keyboard to a window without GTK's present where the window already shows: present shows
// it again, and GDK repaints the whole of a window it shows again (after every dialog, the whole
// main frame, before the next dialog is drawn).
#pragma once

class wxWindow;

namespace platform::wx {

// Asks for the keyboard for a top-level window; one that does not show yet is presented.
void AskForKeyboard(wxWindow& topLevel);

// Gives a window the keyboard: at once where its top-level window is active or does not show,
// else once the top-level window, asked for the keyboard, has become active. wx's own focus
// would present an inactive top-level window first.
void FocusWhenActive(wxWindow& window);

} // namespace platform::wx
