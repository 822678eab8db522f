#pragma once

#include "forms/palette.h"
#include "pc/video.h"
#include "runtime/scope.h"

#include <span>

namespace forms {

constexpr int max_columns = 132;

/// The text screen and the mouse belong to the kit for as long as this lives. A text mode of 80 columns or more is
/// used as it is found, with however many rows it has. At the end the screen is blank.
class display : runtime::pinned {
public:
    display();
    ~display();
};

/// What the end of the `display` does, for a program that has to end without reaching it. Does nothing without one.
void close_display();

/// The video mode in which another program gets the screen.
enum class lent_mode : bool {
    shown, ///< the one the windows are in
    found, ///< the one the `display` found when it started, which may have been no mode for windows
};

/// Lends the screen to another program: blank, with the cursor at the top and no mouse pointer. At the end the video
/// mode, every window and the pointer come back, whatever that program did.
class display_hand_over : runtime::pinned {
public:
    explicit display_hand_over(lent_mode mode = lent_mode::shown);
    ~display_hand_over();
};

int display_rows();
int display_columns();
bool has_mouse();

/// Undoes another program's change of the video mode, and leaves the screen alone when there was none.
void restore_display_mode();

/// What a colour becomes on this screen: a monochrome one knows only normal, bright and reverse.
attribute displayed_color(attribute color);

/// The mouse driver draws its pointer into video memory, so it must be away while anyone else writes there.
class pointer_hidden : runtime::pinned {
public:
    pointer_hidden();
    ~pointer_hidden();
};

void write_to_display(int row, int column, std::span<const pc::text_cell> cells);

/// The cursor is thick while the keyboard's insert state is on.
void show_cursor(int row, int column);
void hide_cursor();

} // namespace forms
