#include "resident/text/drawing.h"

#include "records/settings.h"
#include "resident/screen/screen_state.h"

#include <algorithm>

namespace resident {
namespace {

/// The characters of one row of a frame.
struct frame_row {
    char left;
    char middle;
    char right;
};

constexpr frame_row top_row{'\xC9', '\xCD', '\xBB'};
constexpr frame_row bottom_row{'\xC8', '\xCD', '\xBC'};
constexpr char side = '\xBA';

/// In a graphics mode the BIOS writes on black, so black letters take their background's colour.
std::uint8_t ink_for(std::uint8_t attribute) {
    const std::uint8_t foreground = attribute & 0x0F;
    return foreground != 0 ? foreground : attribute >> 4;
}

} // namespace

void move_cursor_to(pc::cell_position place) { pc::set_cursor_position(pc::active_page(), place); }

void write_run(pc::cell_position place, pc::text_cell cell, unsigned count) {
    const int fitting = std::min(int(count), int(current_screen_columns()) - place.column);
    if (fitting > 0 && place.row < current_screen_rows()) {
        move_cursor_to(place);
        if (!pc::is_text_mode(pc::video_mode()))
            cell.attribute = ink_for(cell.attribute);
        pc::write_cells(pc::active_page(), cell, fitting);
    }
}

pc::cell_position write_string(pc::cell_position place, const char* text, std::uint8_t attribute) {
    for (; *text != '\0'; ++text, ++place.column)
        write_run(place, {*text, attribute});
    move_cursor_to(place);
    return place;
}

void fill_box(box area, std::uint8_t attribute) {
    // No BIOS can write on Hercules graphics.
    if (Data.global_options.video.adaptor.is_monochrome() && !(screen.is_text() && pc::is_text_mode(pc::video_mode())))
        restore_text_mode();
    for (; area.height > 0; --area.height, ++area.corner.row)
        write_run(area.corner, {' ', attribute}, area.width);
}

void draw_frame(box area, std::uint8_t attribute) {
    const std::uint8_t left = area.corner.column - 1;
    const std::uint8_t right = area.corner.column + area.width;
    for (int line = -1; line <= area.height; ++line) {
        const std::uint8_t row = area.corner.row + line;
        frame_row pieces{side, '\0', side};
        if (line < 0 || line == area.height) {
            pieces = line < 0 ? top_row : bottom_row;
            write_run({area.corner.column, row}, {pieces.middle, attribute}, area.width);
        }
        write_run({left, row}, {pieces.left, attribute});
        write_run({right, row}, {pieces.right, attribute});
    }
}

} // namespace resident
