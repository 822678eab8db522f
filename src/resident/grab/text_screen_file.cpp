#include "resident/grab/text_screen_file.h"

#include "pc/file.h"
#include "records/settings.h"
#include "records/text_screen.h"
#include "resident/kernel/key_wait.h"
#include "resident/screen/screen_state.h"
#include "resident/text/drawing.h"
#include "resident/text/message_box.h"

#include <algorithm>

namespace resident {
namespace {

constexpr int standard_rows = 25;
constexpr int row_bytes = 80 * sizeof(pc::text_cell);

void set_mode_for(int rows) {
    const records::adaptor_code adaptor = Data.global_options.video.adaptor;
    pc::set_video_mode(adaptor.is_monochrome() ? pc::mono_text_mode : pc::color_text_mode);
    if (rows != standard_rows && adaptor.is_ega_or_vga())
        pc::load_small_text_font();
}

/// A page of another size keeps its shape, and is cut to the screen.
void load_page(const pc::file& file, const records::text_screen_header& header) {
    const int stored_bytes = header.columns() * int(sizeof(pc::text_cell));
    const int shown_bytes = std::min(stored_bytes, row_bytes);
    const int rows = std::min(header.rows(), int(current_screen_rows()));
    for (int row = 0; row < rows; ++row) {
        file.read_some(pc::active_text_page() + row * row_bytes, shown_bytes);
        file.seek(stored_bytes - shown_bytes, pc::file::origin::current);
    }
}

bool load_text_screen(const char* name) {
    const pc::file file(name);
    records::text_screen_header header;
    if (!file || !file.read(header))
        return false;
    set_mode_for(header.rows());
    load_page(file, header);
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
