#include "resident/actions.h"
#include "resident/kernel/key_wait.h"
#include "resident/menu/dialog.h"
#include "resident/screen/saved_screen.h"
#include "resident/screen/screen_state.h"
#include "resident/text/sounds.h"
#include "resident/watch/screen_words.h"
#include "resident/watch/watch.h"
#include "runtime/fixed_text.h"

#include <algorithm>

namespace resident {
namespace {

using pc::cell_position;
using pc::scan_code;

constexpr unsigned status_width = 50;
constexpr std::uint8_t top_status_row = 1;

constexpr const char* colour_names[] = {"Black", "Blue", "Green", "Cyan", "Red", "Magenta", "Brown", "White"};

/// As long as "Blinking Bold Magenta on Magenta".
constexpr unsigned longest_colours = 32;

/// A screen narrower than the box gets the colours on a line of their own.
std::uint8_t status_lines() { return screen.columns < status_width + 2 ? 2 : 1; }

/// Out of line, so that the text is off the stack when the viewer runs.
[[gnu::noinline]] void draw_status(std::uint8_t row, cell_position cell) {
    constexpr std::uint8_t blinking = 0x80;
    constexpr std::uint8_t bold = 0x08;
    const std::uint8_t attribute = pc::peek8(screen.address_of(cell) + offsetof(pc::text_cell, attribute));
    runtime::fixed_text<status_width + 1> place("Col ");
    place.append(runtime::decimal(cell.column + 1, 3).c_str());
    place.append(" Row ");
    place.append(runtime::decimal(cell.row + 1, 3).c_str());
    runtime::fixed_text<longest_colours + 1> colours(attribute & blinking ? "Blinking " : "");
    if (attribute & bold)
        colours.append("Bold ");
    colours.append(colour_names[attribute & 7]);
    colours.append(" on ");
    colours.append(colour_names[attribute >> 4 & 7]);
    const std::uint8_t lines = status_lines();
    if (lines == 1) {
        place.append("  ");
        place.append(colours.c_str());
    }
    draw_line_box({{1, row}, status_width, lines}, place.c_str());
    if (lines > 1) {
        pen.place = {1, std::uint8_t(row + 1)};
        write_string(colours.c_str());
    }
}

/// The status box keeps its row until the cursor comes near it.
std::uint8_t status_row_for(cell_position cell, std::uint8_t present_row) {
    constexpr int clearance = 4;
    const int bottom_status_row = screen.rows - 1 - status_lines();
    if (cell.row + clearance > bottom_status_row)
        return top_status_row;
    return cell.row < top_status_row + clearance ? bottom_status_row : present_row;
}

/// The interrupted program may have hidden its cursor.
void show_block_cursor(cell_position cell) {
    pc::set_cursor_shape({.last_line = std::uint8_t(screen.mode == pc::mono_text_mode ? 13 : 7), .first_line = 0});
    move_cursor_to(cell);
}

/// False for a key that is no cursor key or would leave the screen.
bool move(cell_position& cell, scan_code key) {
    cell_position target = cell;
    switch (key) {
    case scan_code::left: --target.column; break;
    case scan_code::right: ++target.column; break;
    case scan_code::up: --target.row; break;
    case scan_code::down: ++target.row; break;
    case scan_code::home: target.column = 0; break;
    case scan_code::end: target.column = screen.columns - 1; break;
    case scan_code::page_up: target.row = 0; break;
    case scan_code::page_down: target.row = screen.rows - 1; break;
    default: return false;
    }
    if (target.column >= screen.columns || target.row >= screen.rows)
        return false;
    cell = target;
    return true;
}

/// Lets the user move `cell` about the screen. True for Enter, false for Esc.
bool move_cursor(cell_position& cell) {
    const saved_screen underneath;
    cell.column = std::min<unsigned>(cell.column, screen.columns - 1);
    cell.row = std::min<unsigned>(cell.row, screen.rows - 1);
    for (std::uint8_t status_row = top_status_row;;) {
        if (const std::uint8_t row = status_row_for(cell, status_row); row != status_row) {
            status_row = row;
            saved_screen::put_back();
        }
        draw_status(status_row, cell);
        show_block_cursor(cell);
        const pc::key key = next_key();
        if (key.is_escape() || key.is_enter())
            return key.is_enter();
        if (key.is_extended(scan_code::f1))
            explain("PS");
        else if (!key.is_extended() || !move(cell, key.scan))
            play_sound(sound::click);
    }
}

} // namespace

void inspect_cursor(records::hot_key_function function) {
    if (!screen.is_text()) {
        play_sound(sound::error);
        return;
    }
    cell_position cell = screen.cursor;
    if (std::uint8_t(function) & records::moves_cursor_first) {
        cell = located_name_cell().value_or(cell);
        if (!move_cursor(cell))
            return;
    }
    if (take_word_at(cell))
        view_named_file();
}

void inspect_cursor_from_the_corner() {
    cell_position cell{0, 0};
    move_cursor(cell);
}

} // namespace resident
