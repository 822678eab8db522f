#include "resident/menu/dialog.h"

#include "records/settings.h"
#include "resident/screen/saved_screen.h"
#include "resident/screen/screen_state.h"
#include "resident/text/help.h"

#include <algorithm>

namespace resident {

void explain(const char* help_identifier) {
    constexpr unsigned help_columns = 80;
    restore_text_mode();
    if (current_screen_columns() < help_columns)
        pc::set_video_mode(pc::color_text_mode);
    show_help(help_identifier);
    saved_screen::put_back();
}

void draw_line_box(pc::cell_position corner, unsigned width, const char* text) {
    constexpr std::uint8_t bright = 0x08;
    const std::uint8_t attribute = Data.color_scheme.messages.text;
    const box line{corner, std::uint8_t(std::min(width, screen.columns - corner.column - 1U)), 1};
    fill_box(line, attribute);
    const pc::cell_position end = write_string(corner, text, attribute);
    draw_frame(line, attribute | bright);
    move_cursor_to(end);
}

} // namespace resident
