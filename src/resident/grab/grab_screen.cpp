#include "pc/file.h"
#include "records/text_screen.h"
#include "resident/actions.h"
#include "resident/grab/grab_names.h"
#include "resident/screen/saved_screen.h"
#include "resident/screen/screen_state.h"
#include "resident/text/message_box.h"
#include "resident/text/sounds.h"

namespace resident {
namespace {

constexpr std::uint8_t report_width = 32;

/// A failure leaves no file.
bool write_text_screen(const char* name) {
    const records::text_screen_header header{.cursor_column = screen.cursor.column,
                                             .cursor_row = screen.cursor.row,
                                             .last_column = std::int16_t(1 - screen.columns),
                                             .last_row = std::int16_t(1 - screen.rows)};
    pc::file file(name, pc::file_mode::create);
    return file.close_or_delete(name, file && file.write(header) && file.write(screen.page_address, screen.regen_size));
}

void grab_text_screen() {
    runtime::path name;
    const bool written = write_grab_file(grab_kind::text_screen, name, write_text_screen);
    const saved_screen covered;
    tell_grab(written, name.c_str());
}

} // namespace

void tell_grab(bool written, const char* name) {
    if (written)
        message_box({{}, report_width}, "Screen grabbed to file", name);
    else
        message_box({box_option::error, report_width}, "Error creating grab file", name);
}

void grab_screen() {
    if (const records::video_mode_info* mode = screen.mode_info())
        grab_graphics_screen(*mode);
    else if (screen.is_text())
        grab_text_screen();
    else
        play_sound(sound::error);
}

} // namespace resident
