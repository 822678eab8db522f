/*
 * Shows a help entry over the interrupted program's screen, and draws framed lines that are cut to
 * the screen's width.
 */
#include "resident/menu/dialog.h"

#include "records/settings.h"
#include "resident/screen/saved_screen.h"
#include "resident/screen/screen_state.h"
#include "resident/text/help.h"

#include <algorithm>
#include <string_view>

namespace resident {

void explain(const char* help_identifier) {
    constexpr unsigned help_columns = 80;
    restore_text_mode();
    if (current_screen_columns() < help_columns)
        pc::set_video_mode(pc::color_text_mode);
    show_help(help_identifier);
    saved_screen::put_back();
}

void draw_line_box(box line, const char* label, const char* text) {
    // One column stays free for the border: on 40 columns a box from column 5 gets at most 34, and
    // a label of 6 then leaves 28 for the text.
    line.width = std::min<unsigned>(line.width, screen.columns - line.corner.column - 1);
    pen.attribute = Data.color_scheme.messages.text;
    fill_box(line);
    write_string(label);
    write_string(end_that_fits(text, line.width - int(std::string_view(label).size())));
    draw_bright_frame(line);
}

} // namespace resident
