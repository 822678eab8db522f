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

void move_cursor_to(pc::cell_position place);

/// Writes a run of equal cells within one row.
void write_run(pc::cell_position place, pc::text_cell cell, unsigned count = 1);

/// Answers the place after the text, and leaves the cursor there. What lies beyond the screen's edge is left out.
pc::cell_position write_string(pc::cell_position place, const char* text, std::uint8_t attribute);

/// Fills with blanks.
void fill_box(box area, std::uint8_t attribute);

/// A double line in the cells around the area.
void draw_frame(box area, std::uint8_t attribute);

} // namespace resident
