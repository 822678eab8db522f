#include "forms/display.h"

#include "forms/window.h"
#include "pc/bios_data.h"
#include "pc/graphics_bios.h"
#include "pc/interrupt.h"
#include "pc/keyboard.h"
#include "pc/mouse.h"

#include <algorithm>
#include <array>

namespace forms {
namespace {

constexpr int standard_rows = 25;
constexpr int standard_columns = 80;

/// Beyond the last standard mode, the numbers are each chip maker's own.
constexpr std::uint8_t last_standard_mode = 0x13;

constexpr pc::cursor_shape invisible_cursor{.last_line = 0, .first_line = 0x20};

/// The first three colours of a VGA: black, blue and green, each as its shares of red, green and blue.
using first_colors = std::array<std::array<std::uint8_t, 3>, 3>;

struct display_state {
    std::uint8_t found_mode;
    std::uint8_t mode;
    pc::cursor_shape found_cursor;
    first_colors found_colors;
    pc::cell_position pointer; ///< where the mouse is put when the screen is taken
    pc::far_pointer cells;
    int rows;
    int columns;
    bool has_mouse;
};

constinit display_state screen{};

int bios_columns() { return pc::peek8(pc::bios_data::screen_columns); }

int bios_rows() {
    // Before the EGA the BIOS leaves this byte at zero.
    return std::max(pc::peek8(pc::bios_data::last_screen_row) + 1, standard_rows);
}

bool is_monochrome() { return screen.mode == pc::mono_text_mode; }

bool suits_forms(unsigned mode) {
    const int columns = bios_columns();
    if (mode > last_standard_mode)
        return columns == max_columns;
    return pc::is_text_mode(mode) && columns >= standard_columns && columns <= max_columns;
}

std::uint8_t plain_text_mode() { return pc::is_color_display() ? pc::color_text_mode : pc::mono_text_mode; }

bool has_adjustable_colors() { return !is_monochrome() && pc::installed_video_bios() == pc::video_bios::vga; }

void set_colors(const first_colors& colors) {
    if (has_adjustable_colors())
        pc::set_dac_colors(&colors, colors.size());
}

/// Dark gray can hardly be read on the standard green.
void lighten_green() {
    first_colors colors = screen.found_colors;
    colors.back() = {38, 57, 38};
    set_colors(colors);
}

void take_screen() {
    lighten_green();
    screen.cells = pc::active_text_page();
    hide_cursor();
    screen.has_mouse = pc::reset_mouse();
    if (screen.has_mouse) {
        pc::confine_mouse(screen.columns, screen.rows);
        pc::move_mouse_to(screen.pointer);
        pc::show_mouse_pointer();
    }
}

void release_screen() {
    if (screen.has_mouse) {
        screen.pointer = pc::mouse_cell();
        pc::hide_mouse_pointer();
    }
    pc::far_fill16(screen.cells, pc::word_of(light_gray_on_black, ' '), screen.rows * screen.columns);
    pc::set_cursor_position(pc::active_page(), {0, 0});
    pc::set_cursor_shape(screen.found_cursor);
    set_colors(screen.found_colors);
}

} // namespace

display::display() {
    screen.found_mode = pc::video_mode();
    if (!suits_forms(screen.found_mode))
        pc::set_video_mode(plain_text_mode());
    screen.mode = pc::video_mode();
    screen.rows = bios_rows();
    screen.columns = bios_columns();
    screen.found_cursor = pc::current_cursor_shape();
    if (has_adjustable_colors())
        pc::read_dac_colors(&screen.found_colors, screen.found_colors.size());
    // Out of the way of the dialogs, in which it would look like a second cursor.
    screen.pointer = {std::uint8_t(screen.columns - 1), 0};
    take_screen();
}

display::~display() { close_display(); }

void close_display() {
    if (screen.cells.is_null())
        return;
    release_screen();
    screen.cells = {};
    if (screen.found_mode != screen.mode)
        pc::set_video_mode(screen.found_mode);
}

display_hand_over::display_hand_over(lent_mode mode) {
    release_screen();
    if (mode == lent_mode::found && screen.found_mode != screen.mode)
        pc::set_video_mode(screen.found_mode);
}

display_hand_over::~display_hand_over() {
    restore_display_mode();
    take_screen();
    repaint_all();
}

int display_rows() { return screen.rows; }

int display_columns() { return screen.columns; }

bool has_mouse() { return screen.has_mouse; }

void restore_display_mode() {
    if (pc::video_mode() == screen.mode && bios_rows() == screen.rows)
        return;
    pc::set_video_mode(screen.mode);
    if (bios_rows() < screen.rows)
        pc::load_small_text_font();
    // An unusual height that some other font gave cannot be had again.
    screen.rows = bios_rows();
    lighten_green();
}

attribute displayed_color(attribute color) {
    if (!is_monochrome())
        return color;
    constexpr attribute normal = 0x07, bright = 0x0F, reverse = 0x70;
    constexpr attribute on_cyan = 0x30, dark_gray = 0x08;
    const attribute blink = color & blinking;
    const attribute background = color & background_bits;
    if (background == reverse || background == on_cyan)
        return blink | reverse;
    const bool is_dim = (color & ~blinking) == normal || (color & foreground_bits) == dark_gray;
    return blink | (is_dim ? normal : bright);
}

pointer_hidden::pointer_hidden() {
    if (screen.has_mouse)
        pc::hide_mouse_pointer();
}

pointer_hidden::~pointer_hidden() {
    if (screen.has_mouse)
        pc::show_mouse_pointer();
}

void write_to_display(int row, int column, std::span<const pc::text_cell> cells) {
    const unsigned position = (row * screen.columns + column) * sizeof(pc::text_cell);
    pc::far_copy(screen.cells + position, pc::address_of(cells.data()), cells.size_bytes());
}

void show_cursor(int row, int column) {
    // On a colour screen the BIOS counts eight lines to a cell, whatever the font.
    const int last_line = is_monochrome() ? 12 : 7;
    const bool inserts = pc::held_shift_keys().has(pc::shift_key::insert);
    const int first_line = inserts ? (last_line + 1) / 2 : last_line - 1;
    pc::set_cursor_position(pc::active_page(), {std::uint8_t(column), std::uint8_t(row)});
    pc::set_cursor_shape({std::uint8_t(last_line), std::uint8_t(first_line)});
}

void hide_cursor() { pc::set_cursor_shape(invisible_cursor); }

} // namespace forms
