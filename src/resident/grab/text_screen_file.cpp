#include "resident/grab/text_screen_file.h"

#include "pc/file.h"
#include "records/settings.h"
#include "records/text_screen.h"
#include "resident/kernel/key_wait.h"
#include "resident/screen/screen_state.h"
#include "resident/text/drawing.h"
#include "resident/text/message_box.h"

namespace resident {
namespace {

constexpr int standard_rows = 25;
constexpr int shown_columns = 80;

void set_mode_for(int rows) {
    const records::adaptor_code adaptor = Data.global_options.video.adaptor;
    pc::set_video_mode(adaptor.is_monochrome() ? pc::mono_text_mode : pc::color_text_mode);
    if (rows != standard_rows && adaptor.is_ega_or_vga())
        pc::load_small_text_font();
}

bool load_text_screen(const char* name) {
    const pc::file file(name);
    records::text_screen_header header;
    if (!file || !records::read_text_screen_header(file, header))
        return false;
    set_mode_for(header.rows());
    // A page of another size keeps its shape, and is cut to the screen.
    records::read_text_screen_cells(file, header, pc::active_text_page(), shown_columns, current_screen_rows());
    move_cursor_to({std::uint8_t(header.cursor_column), std::uint8_t(header.cursor_row)});
    return true;
}

} // namespace

text_screen_result show_text_screen_file(const char* name) {
    if (load_text_screen(name))
        return next_key().is_escape() ? text_screen_result::escape : text_screen_result::other_key;
    report_file_error("Error accessing LVT file", name);
    return text_screen_result::unreadable;
}

} // namespace resident
