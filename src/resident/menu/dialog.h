#pragma once

#include "resident/text/drawing.h"

// What the menu, the file list and the cursor inspector do alike. The caller has saved the screen.

namespace resident {

/// Shows a help entry and then puts the interrupted program's screen back.
void explain(const char* help_identifier);

/// Draws a framed line in the message colours, with the label and the text, and leaves the cursor after them. A text
/// too long for the screen loses its beginning, so that its end stays in view. The user works in the box, so unlike a
/// message box it shows even while messages are switched off.
void draw_line_box(box line, const char* label, const char* text = "");

} // namespace resident
