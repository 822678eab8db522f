#pragma once

#include "resident/text/drawing.h"

// What the menu, the file list and the cursor inspector do alike. The caller has saved the screen.

namespace resident {

/// Shows a help entry and then puts the interrupted program's screen back.
void explain(const char* help_identifier);

/// Draws a framed line in the message colours and leaves the cursor after its text. The user works in it, so unlike a
/// message box it shows even while messages are switched off.
void draw_line_box(box line, const char* text);

} // namespace resident
