// The finished spread as a picture: painted by the view's own OnDraw at 100%, with nothing
// chosen, cropped to the cards' blocks. The window, the saved picture and the CLI's PNG agree.
#pragma once

#include "deck/Journal.h"
#include "platform/gdi/Surface.h"

namespace spread {

// The spread theDeck holds, on the window's white background.
Surface Picture();
// A reading of the journal as it was recorded, every card face up; theDeck is not touched.
Surface Picture(const journal::Reading& reading);

} // namespace spread
