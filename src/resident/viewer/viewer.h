#pragma once

#include "resident/actions.h"

// What the viewer offers the menu and the file list, beside its actions. Each of these leaves the interrupted
// program's screen on display.

namespace resident {

/// Shows a file that needs no looking up, with the layout set `Data.view_layout`.
void view_full_name(const char* name);

/// Tells a picture's size and number of colours in a box, until a key is pressed.
void show_picture_info(const char* name);

/// Prints the picture that the first marked name stands for.
void print_marked_picture();

} // namespace resident
