#include "resident/text/drawing.h"

#include "graphics/adaptor_state.h"
#include "graphics/display.h"
#include "graphics/display_types.h"
#include "graphics/text.h"
#include "pc/bios_data.h"
#include "records/settings.h"
#include "resident/screen/screen_state.h"
#include "runtime/scope.h"

#include <algorithm>
#include <string_view>

namespace resident {
namespace {

/// The characters of one row of a frame.
struct frame_row {
    char left;
    char middle; ///< zero: the inside stays as it is
    char right;
};

constexpr frame_row top_row{'\xC9', '\xCD', '\xBB'};
constexpr frame_row sides{'\xBA', '\0', '\xBA'};
constexpr frame_row bottom_row{'\xC8', '\xCD', '\xBC'};

/// In a graphics mode the BIOS writes on black, so black letters take their background's colour.
std::uint8_t ink_for(std::uint8_t attribute) {
    const std::uint8_t foreground = attribute & 0x0F;
    return foreground != 0 ? foreground : attribute >> 4;
}

constexpr std::uint8_t last_standard_mode = 0x13;

/// No BIOS can write on Hercules graphics, and a super-VGA chip's BIOS need not write in the chip's own modes.
bool bios_writes_text() {
    const std::uint8_t mode = current_screen_mode();
    return mode != graphics::hercules_graphics_mode && mode <= last_standard_mode;
}

/// In a chip's own mode the kit's graphics text serves instead, where it has been kept in memory.
bool kit_writes_text() {
    const std::uint8_t mode = pc::video_mode();
    return mode > last_standard_mode && mode == graphics::display.type.video_mode &&
           Data.resident_status.has(records::resident_feature::graphics_text) &&
           graphics::supports_graphics_text(graphics::display.number);
}

/// Like the BIOS in a graphics mode, the kit draws each character on black: over a full block in colour 0.
void draw_cells_with_kit(char character, int count, std::uint8_t ink) {
    constexpr char full_block = '\xDB';
    constexpr int cell_width = 8;
    const std::uint8_t bios_height = pc::peek8(pc::bios_data::cell_height);
    const std::uint8_t height = bios_height == 14 || bios_height == 16 ? bios_height : 8;
    graphics::text_style background{height, 0, graphics::write_mode::replace};
    graphics::text_style foreground{height, ink, graphics::write_mode::replace};
    const graphics::screen_access access;
    for (int cell = 0; cell < count; ++cell) {
        const graphics::point corner{std::uint16_t((pen.place.column + cell) * cell_width),
                                     std::uint16_t(pen.place.row * height)};
        graphics::text_draw_character(full_block, corner, background);
        graphics::text_draw_character(character, corner, foreground);
    }
}

} // namespace

void move_cursor_to(pc::cell_position place) { pc::set_cursor_position(pc::active_page(), place); }

void write_run(char character, int count) {
    const int fitting = std::min(count, int(current_screen_columns()) - pen.place.column);
    if (character != '\0' && fitting > 0 && pen.place.row < current_screen_rows()) {
        if (kit_writes_text()) {
            draw_cells_with_kit(character, fitting, ink_for(pen.attribute));
        } else {
            move_cursor_to(pen.place);
            const std::uint8_t attribute = pc::is_text_mode(pc::video_mode()) ? pen.attribute : ink_for(pen.attribute);
            pc::write_cells(pc::active_page(), {character, attribute}, fitting);
        }
    }
    pen.place.column += count;
}

void write_string(const char* text) {
    for (; *text != '\0'; ++text)
        write_run(*text);
    move_cursor_to(pen.place);
}

const char* end_that_fits(const char* text, int room) {
    const int length = int(std::string_view(text).size());
    return text + std::clamp(length - room, 0, length);
}

void fill_box(const box& area) {
    if (!bios_writes_text() && !kit_writes_text())
        restore_text_mode();
    for (unsigned line = 0; line < area.height; ++line) {
        pen.place = area.corner;
        pen.place.row += line;
        write_run(' ', area.width);
    }
    pen.place = area.corner;
}

void draw_frame(const box& area) {
    const runtime::scoped_value place(pen.place, area.corner);
    --pen.place.row;
    for (int line = -1; line <= area.height; ++line, ++pen.place.row) {
        const frame_row& pieces = line < 0 ? top_row : line < area.height ? sides : bottom_row;
        pen.place.column = area.corner.column - 1;
        write_run(pieces.left);
        write_run(pieces.middle, area.width);
        write_run(pieces.right);
    }
}

void draw_bright_frame(const box& area) {
    constexpr std::uint8_t bright = 0x08;
    const runtime::scoped_value<std::uint8_t> attribute(pen.attribute, pen.attribute | bright);
    draw_frame(area);
    move_cursor_to(pen.place);
}

} // namespace resident
