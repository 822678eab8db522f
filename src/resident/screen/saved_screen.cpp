#include "resident/screen/saved_screen.h"

#include "graphics/display.h"
#include "graphics/kept_screen.h"
#include "pc/directory.h"
#include "pc/file.h"
#include "pc/text_settings.h"
#include "records/settings.h"
#include "resident/screen/screen_buffer.h"
#include "resident/screen/screen_state.h"
#include "resident/text/sounds.h"

namespace resident {
namespace {

constexpr char temporary_name[] = "lv$$.tmp";
constexpr unsigned medium_font_rows = 28;

struct {
    std::uint8_t save_depth = 0;
    bool blinking = false;
    bool kept = false;      ///< the outermost copy holds the whole screen
    bool file_used = false; ///< the temporary file holds what the buffer cannot
    graphics::kept_screen graphics;
    runtime::path temporary_file; ///< in full, since the file list changes drive and directory
} saved;

/// Where the rest of a text page that is larger than the buffer begins, and how long it is.
pc::far_pointer page_rest() { return screen.page_address + screen_buffer::text_page_bytes(); }
unsigned page_rest_bytes() { return screen_buffer::whole_page_bytes() - screen_buffer::text_page_bytes(); }

/// The buffer holds the beginning of a large text page, and the temporary file the rest.
bool keep_page_rest() {
    if (page_rest_bytes() == 0)
        return true;
    if (!pc::canonical_path(temporary_name, saved.temporary_file))
        return false;
    const char* name = saved.temporary_file.c_str();
    pc::file file(name, pc::file_mode::create);
    saved.file_used = file.close_or_delete(name, file && file.write(page_rest(), page_rest_bytes()));
    return saved.file_used;
}

/// A rest that found no room was never drawn over.
void restore_page_rest() {
    if (saved.file_used &&
        pc::file(saved.temporary_file.c_str()).read_some(page_rest(), page_rest_bytes()) != page_rest_bytes())
        play_sound(sound::error);
}

pc::far_pointer vga_settings_room(const screen_buffer& buffer) {
    const bool is_vga = Data.global_options.video.adaptor.kind() == records::adaptor_kind::vga;
    return is_vga ? buffer.text_settings_room() : pc::far_pointer{};
}

bool save_text_screen() {
    saved.blinking = pc::attributes_blink();
    const screen_buffer buffer;
    // Where no file can be written, the end of a page of 50 rows still finds room, though not the mouse state.
    const bool kept = buffer && (keep_page_rest() || screen_buffer::give_mouse_room_to_page());
    if (buffer)
        pc::far_copy(buffer.text_page(), screen.page_address, screen_buffer::text_page_bytes());
    if (const pc::far_pointer room = vga_settings_room(buffer); !room.is_null()) {
        pc::vga_text_settings settings;
        settings.read();
        pc::far_write(room, settings);
    }
    return kept;
}

void show_page(std::uint8_t page) {
    if (pc::active_page() != page)
        pc::set_active_page(page);
}

/// A mode that is still in place is left alone, and with it the program's own font and its other pages.
void restore_mode_and_rows() {
    if (reported_screen_mode() != screen.mode || current_screen_rows() != screen.rows)
        pc::set_video_mode(screen.mode);
    if (current_screen_rows() < screen.rows)
        screen.rows == medium_font_rows ? pc::load_medium_text_font() : pc::load_small_text_font();
    show_page(screen.page);
    if (pc::attributes_blink() != saved.blinking)
        pc::set_attributes_blink(saved.blinking);
}

void restore_text_screen() {
    restore_mode_and_rows();
    pc::set_cursor_position(screen.page, screen.cursor);

    // The BIOS does not always make the same of a shape: on an EGA with 43 rows the cursor would vanish.
    if (pc::current_cursor_shape() != screen.cursor_shape)
        pc::set_cursor_shape(screen.cursor_shape);
    const screen_buffer buffer;
    if (buffer)
        pc::far_copy(screen.page_address, buffer.text_page(), screen_buffer::text_page_bytes());
    if (const pc::far_pointer room = vga_settings_room(buffer); !room.is_null())
        pc::far_read<pc::vga_text_settings>(room).write();
    restore_page_rest();
}

/// Chooses the kit's display type too.
bool is_graphics_screen() {
    const records::video_mode_info* mode = screen.mode_info();
    return mode && graphics::choose_display_type(mode->pcx_mode);
}

} // namespace

// The kit borrows the whole page frame to keep a graphics screen in EMS, so these two stay in memory with the code that
// stays, while the rest of this lies apart with the actions' code.

[[gnu::noinline]] bool save_graphics_screen() {
    // The BIOS draws our boxes on the page that is on display, and only the first is kept.
    show_page(0);
    const saved_ems_mapping mapping;
    if (mapping && Data.screen_save_buffer.area_kind == records::area_kind::ems && saved.graphics.keep_in_ems())
        return true;
    saved.file_used = pc::canonical_path(temporary_name, saved.temporary_file) &&
                      saved.graphics.keep_in_file(saved.temporary_file.c_str());
    return saved.file_used;
}

[[gnu::noinline]] void restore_graphics_screen() {
    const saved_ems_mapping mapping;
    // Without its pixels, the program at least gets its mode back.
    if (!saved.kept)
        graphics::enter_graphics_mode();
    else if (!saved.graphics.restore())
        play_sound(sound::error);
}

saved_screen::saved_screen() {
    if (saved.save_depth++ > 0)
        return;
    saved.kept = is_graphics_screen() ? save_graphics_screen() : save_text_screen();
}

saved_screen::~saved_screen() {
    put_back();
    if (--saved.save_depth > 0)
        return;
    saved.graphics.release();
    // The file is ours alone, and the program's directory is no place to leave it.
    if (saved.file_used)
        pc::delete_file(saved.temporary_file.c_str());
    saved.file_used = false;
    show_page(screen.page);
}

bool saved_screen::holds_copy() { return saved.kept; }

bool saved_screen::keep_anew() {
    saved.kept = save_text_screen();
    return saved.kept;
}

void saved_screen::put_back() {
    if (is_graphics_screen())
        restore_graphics_screen();
    else
        restore_text_screen();
}

} // namespace resident
