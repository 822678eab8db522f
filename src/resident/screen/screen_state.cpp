/*
 * Reads the BIOS's account of the screen into the shared `screen`, and answers questions about the
 * display as it is now. The two differ once an action changes the mode: `mode_info` and
 * `check_popup_mode` go by the stored record, while `current_mode_info` and `restore_text_mode`
 * ask the display again.
 */
#include "resident/screen/screen_state.h"

#include "graphics/display.h"
#include "pc/bios_data.h"
#include "pc/graphics_bios.h"
#include "records/settings.h"

namespace resident {
namespace {

constexpr unsigned standard_rows = 25;

records::adaptor_code adaptor() { return Data.global_options.video.adaptor; }

const records::video_mode_info* listed_graphics_mode(std::uint8_t mode) {
    return pc::is_text_mode(mode) ? nullptr : Data.global_options.video.find_mode_info(mode);
}

} // namespace

const records::video_mode_info* screen_state::mode_info() const { return listed_graphics_mode(mode); }

void read_screen_state(std::uint8_t mode) {
    screen.mode = mode;
    screen.page = pc::active_page();
    screen.page_address = pc::active_text_page();
    screen.regen_size = pc::peek16(pc::bios_data::page_size);
    // The page read above decides whose cursor this is, so it has to come first.
    screen.cursor = pc::cursor_position(screen.page);
    screen.cursor_shape = pc::current_cursor_shape();
    screen.rows = current_screen_rows();
    screen.columns = current_screen_columns();
}

std::uint8_t reported_screen_mode() {
    constexpr records::adaptor_code video7(records::adaptor_kind::vga, records::vga_chip::video7);
    return adaptor() == video7 ? pc::video7_mode() : pc::video_mode();
}

std::uint8_t current_screen_mode() {
    // Only a monochrome adaptor is probed, which spares the others the wait.
    if (adaptor().is_monochrome() && graphics::hercules_shows_graphics())
        return graphics::hercules_graphics_mode;
    return reported_screen_mode();
}

unsigned current_screen_columns() { return pc::peek8(pc::bios_data::screen_columns); }

unsigned current_screen_rows() {
    // The BIOS keeps the number of the last row, counted from zero: 24 means 25 rows, 49 means 50.
    return adaptor().is_ega_or_vga() ? pc::peek8(pc::bios_data::last_screen_row) + 1 : standard_rows;
}

const records::video_mode_info* current_mode_info() { return listed_graphics_mode(current_screen_mode()); }

bool check_popup_mode() { return screen.is_text() || screen.mode_info(); }

void restore_text_mode() {
    if (!pc::is_text_mode(current_screen_mode()))
        graphics::leave_graphics_mode();
}

} // namespace resident
