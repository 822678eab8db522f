#pragma once

#include "pc/far_memory.h"
#include "pc/video.h"
#include "records/video.h"

#include <cstdint>

namespace resident {

/// What the BIOS knows about a screen.
struct screen_state {
    pc::far_pointer page_address;
    std::uint16_t regen_size; ///< the bytes of a page, which may be more than its cells take
    pc::cell_position cursor;
    pc::cursor_shape cursor_shape;
    std::uint8_t page;
    std::uint8_t rows;
    std::uint8_t columns;
    std::uint8_t mode;

    bool is_text() const { return pc::is_text_mode(mode); }

    /// Null for a text mode, and for a graphics mode that the settings do not list.
    const records::video_mode_info* mode_info() const;

    /// How far into the page a cell lies.
    unsigned offset_of(pc::cell_position cell) const {
        return (cell.row * columns + cell.column) * sizeof(pc::text_cell);
    }

    pc::far_pointer address_of(pc::cell_position cell) const { return page_address + offset_of(cell); }
};

/// The interrupted program's screen. The kernel reads it before every action and scan, and it stays as it is whatever
/// the action then puts on the display.
inline constinit screen_state screen{};

void read_screen_state(std::uint8_t mode);

// These look at the display as it is now.

/// The mode as far as the BIOS knows it.
std::uint8_t reported_screen_mode();

/// Also notices Hercules graphics, which programs set up by themselves; that may take a fiftieth of a second.
std::uint8_t current_screen_mode();

unsigned current_screen_columns();
unsigned current_screen_rows();

const records::video_mode_info* current_mode_info();

/// Whether the screen is one that can be saved, and so drawn over.
bool check_popup_mode();

/// Leaves a graphics mode for the adaptor's text mode.
void restore_text_mode();

} // namespace resident
