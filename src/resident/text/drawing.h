#pragma once

#include "pc/video.h"

#include <cstdint>

// Text is drawn through the BIOS on the page that is on display, so it works in graphics modes too.

namespace resident {

/// A rectangle of cells.
struct box {
    pc::cell_position corner; ///< top left
    std::uint8_t width;
    std::uint8_t height;
};

/// Where the next character goes, and in which colours all is drawn.
struct pen_state {
    pc::cell_position place;
    std::uint8_t attribute;
};

inline constinit pen_state pen{};

/// Where the cursor is out of sight.
inline constexpr pc::cell_position off_screen{0xFF, 0xFF};

void move_cursor_to(pc::cell_position place);

// These two move the pen on. What lies beyond the screen's edge is left out.

/// A zero character only skips the cells.
void write_run(char character, int count = 1);

/// Leaves the cursor after the text.
void write_string(const char* text);

/// As much of the end of a text as `room` cells take, so that a path that is too long keeps its file's name.
const char* end_that_fits(const char* text, int room);

/// Fills with blanks, and leaves the pen in the area's corner.
void fill_box(const box& area);

/// A double line in the cells around the area. The pen stays where it is.
void draw_frame(const box& area);

/// The same in the bright shade of the pen's colour. It cuts a text that is too long, and leaves the cursor at the pen.
void draw_bright_frame(const box& area);

} // namespace resident
