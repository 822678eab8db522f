#include "resident/screen/screen_buffer.h"

#include "pc/ems.h"
#include "records/settings.h"
#include "resident/screen/screen_state.h"

#include <algorithm>

namespace resident {
namespace {

bool in_ems() { return Data.screen_save_buffer.area_kind == records::area_kind::ems; }

} // namespace

screen_buffer::screen_buffer() {
    if (!in_ems() || (mapping && pc::ems_map(Data.ems_handle, 0, 0)))
        start = pc::far_at(Data.screen_save_buffer.area_segment);
}

unsigned screen_buffer::text_page_bytes() {
    const unsigned room = in_ems() ? pc::ems_page_size : page_room_paragraphs * pc::paragraph_size;
    return screen.mode_info() ? 0 : std::min(screen.offset_of({0, screen.rows}), room);
}

pc::far_pointer screen_buffer::spare_room(unsigned offset, unsigned bytes) const {
    const unsigned size = in_ems() ? pc::ems_page_size : screen_buffer_paragraphs * pc::paragraph_size;
    offset += text_page_bytes();
    return *this && offset + bytes <= size ? start + offset : pc::far_pointer{};
}

} // namespace resident
