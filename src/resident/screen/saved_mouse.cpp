#include "resident/screen/saved_mouse.h"

#include "pc/mouse.h"
#include "resident/screen/screen_buffer.h"

namespace resident {

saved_mouse::saved_mouse() : state_size(pc::mouse_state_size()) {
    screen_buffer::reserve_mouse_room(state_size);
    if (state_size == 0)
        return;
    const screen_buffer buffer;
    const pc::far_pointer room = buffer.mouse_room(state_size);
    kept = !room.is_null();
    if (kept) {
        pc::hide_mouse_pointer();
        pc::save_mouse_state(room, state_size);
    }
}

saved_mouse::~saved_mouse() {
    if (!kept)
        return;
    // A text page whose end found no other place has taken the room, and the driver keeps what the action left it.
    const screen_buffer buffer;
    if (const pc::far_pointer room = buffer.mouse_room(state_size); !room.is_null())
        pc::restore_mouse_state(room, state_size);
    pc::show_mouse_pointer();
}

} // namespace resident
