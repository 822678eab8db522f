#pragma once

#include "records/video.h"

#include <string_view>

// The viewer's commands. Each runs inside an activation and leaves the interrupted program's screen as it found it.

namespace resident {

/// Shows the name in `Data.view_file`, or else LVMAIN's list, the marked names or the word under the cursor.
void view_picture();

/// `view_picture` for the screen watch: any key ends the view and goes to the interrupted program.
void view_picture_passively();

/// Looks `Data.view_file` up along the picture path and shows it with the layout set `Data.view_layout`.
void view_named_file();

/// Shows a file that needs no looking up, with the layout set `Data.view_layout`.
void view_full_name(std::string_view name);

/// Tells a picture's size and number of colours in a box, until a key is pressed.
void show_picture_info(std::string_view name);

/// Prints the picture that the first marked name stands for.
void print_marked_picture();

/// Prints the screen if it has two colours. Does nothing while the viewer is in the middle of drawing.
void print_graphics_screen(const records::video_mode_info& mode);

/// Lets the user choose a rectangle, at first the whole screen, and writes it to the next free PCX grab file.
void grab_graphics_screen(const records::video_mode_info& mode);

} // namespace resident
