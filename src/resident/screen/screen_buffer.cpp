#include "resident/screen/screen_buffer.h"

#include "pc/ems.h"
#include "records/settings.h"
#include "resident/screen/screen_state.h"

#include <algorithm>

namespace resident {
namespace {

bool in_ems() { return Data.screen_save_buffer.area_kind == records::area_kind::ems; }

unsigned buffer_bytes() { return in_ems() ? pc::ems_page_size : screen_buffer_paragraphs * pc::paragraph_size; }

/// The room of the mouse driver's state behind the text settings, during this action.
unsigned mouse_room_bytes = 0;

} // namespace

screen_buffer::screen_buffer() {
    if (!in_ems() || (mapping && pc::ems_map(Data.ems_handle, 0, 0)))
        start = pc::far_at(Data.screen_save_buffer.area_segment);
}

unsigned screen_buffer::whole_page_bytes() { return screen.mode_info() ? 0 : screen.offset_of({0, screen.rows}); }

unsigned screen_buffer::settings_bytes() { return text_settings_bytes + mouse_room_bytes; }

/// A driver that asks for more room than there is keeps no state here at all.
void screen_buffer::reserve_mouse_room(unsigned state_size) {
    mouse_room_bytes = text_settings_bytes + state_size <= buffer_bytes() ? state_size : 0;
}

bool screen_buffer::give_mouse_room_to_page() {
    if (whole_page_bytes() + text_settings_bytes > buffer_bytes())
        return false;
    mouse_room_bytes = 0;
    return true;
}

unsigned screen_buffer::text_page_bytes() { return std::min(whole_page_bytes(), buffer_bytes() - settings_bytes()); }

pc::far_pointer screen_buffer::file_list_room() const { return spare_room(settings_bytes(), file_list_bytes); }

pc::far_pointer screen_buffer::spare_room(unsigned offset, unsigned bytes) const {
    offset += text_page_bytes();
    return *this && offset + bytes <= buffer_bytes() ? start + offset : pc::far_pointer{};
}

} // namespace resident
