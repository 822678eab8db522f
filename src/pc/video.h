#pragma once

#include "pc/far_memory.h"

#include <cstdint>

namespace pc {

constexpr std::uint8_t color_text_mode = 3;
constexpr std::uint8_t mono_text_mode = 7;

[[gnu::noinline]] constexpr bool is_text_mode(unsigned mode) {
    return mode <= color_text_mode || mode == mono_text_mode;
}

/// A place on a text screen, counted from 0 at the top left.
struct cell_position {
    std::uint8_t column;
    std::uint8_t row;

    constexpr bool operator==(const cell_position&) const = default;
};

/// One place of a text screen as it lies in video memory.
struct text_cell {
    char character;
    std::uint8_t attribute;
};
static_assert(sizeof(text_cell) == 2);

/// The first and last scan line of the blinking cursor.
struct cursor_shape {
    std::uint8_t last_line;
    std::uint8_t first_line;

    constexpr bool operator==(const cursor_shape&) const = default;
};

std::uint8_t video_mode();

/// Clears the screen too, and gives the mode its standard font and colours.
void set_video_mode(std::uint8_t mode);

/// Changes an EGA text screen to 43 rows and a VGA one to 50.
void load_small_text_font();

enum class graphics_font : std::uint8_t { rom_8x14 = 0x22, rom_8x8 = 0x23, rom_8x16 = 0x24 };

/// Picks the font in which an EGA's or VGA's BIOS writes until the graphics mode ends.
void load_graphics_font(graphics_font font);

/// Changes a VGA text screen to 28 rows.
void load_medium_text_font();

std::uint8_t active_page();
void set_active_page(std::uint8_t page);

/// Whether the BIOS drives a colour adaptor's ports, rather than those of a monochrome one.
bool is_color_display();

/// The first cell of the active page in video memory.
far_pointer active_text_page();

cell_position cursor_position(std::uint8_t page);
void set_cursor_position(std::uint8_t page, cell_position position);

cursor_shape current_cursor_shape();
void set_cursor_shape(cursor_shape shape);

/// Writes `count` equal cells from the cursor on, in any mode that the BIOS knows. The cursor stays.
void write_cells(std::uint8_t page, text_cell cell, unsigned count = 1);

} // namespace pc
