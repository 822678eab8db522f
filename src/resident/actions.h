#pragma once

#include "records/hot_keys.h"
#include "records/video.h"

// The commands that the kernel starts, and that start each other.
//
// The kernel prepares for the whole of an action and tidies up after it. An action runs on the resident stack with the
// busy bit held, so no hot key, scan or other action can come between. DOS functions above 0Ch may be used: our own
// PSP is current, critical errors are trapped and Ctrl-C does nothing. The mouse pointer is hidden, and the driver
// gets its state back afterwards. `screen` has just been read, and a text page has been kept.

namespace resident {

/// Shows the first there is of: the name in `view_file`, LVMAIN's list, the marked names, the word under the cursor.
void view_picture();

/// Whether the user asked the screen watch for its view, or the watch found the name by itself.
enum class watch_view : bool { automatic, asked_for };

/// The same for the screen watch: the viewer starts passive. An automatic view passes over a name that names no file,
/// since it may be half typed yet, and its boxes leave the keys to the program.
void view_picture_passively(watch_view why);

/// Shows the name in `view_file` and no other.
void view_named_file();

void popup_menu();
void file_list();

/// Views the name under the cursor; with `records::moves_cursor_first` the user points at it first.
void inspect_cursor(records::hot_key_function function);

/// The movable cursor alone, starting in the top left corner.
void inspect_cursor_from_the_corner();

/// Writes a text screen, or a chosen part of a graphics screen, to the next free grab file.
void grab_screen();

/// Lets the user choose an area, starting from the whole screen, and writes it to a PCX file.
void grab_graphics_screen(const records::video_mode_info& mode);

/// Answers Print Screen. Alone among these it may interrupt DOS, and so must not call it. It is never called while
/// another action draws, only from `wait_until_key`.
void print_graphics_screen(const records::video_mode_info& mode);

} // namespace resident
